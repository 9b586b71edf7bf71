/*
 * Writes annotations, callouts, annotation planes and cameras as STEP text, imports them through
 * PMIFile and checks the PMI table of the resulting part. Records refer to each other by @name,
 * and a number given to PMIFile scales the lengths, so the expected coordinates are those of the
 * records times 10 where 10.0 is passed. The helpers go down from the table to the first graphical
 * element, its components and their outlines. Drawing models without a camera supply the
 * annotations; models with a camera become saved views that pick from these.
 */
#include "PMIFile.hpp"

#include <STEPModelG/STEPModelG_PMITableProvider.hpp>

#include <gtest/gtest.h>

namespace orvek::test {
namespace {

using Lines = PMIFile::Lines;

// @sideways has its Z along X, its X along Y and so its Y along Z, with its origin at (0, 0, 2). A
// local point (a, b, c) thus lands at (c, a, b + 2), which makes a swapped axis or a missing
// offset visible.
const std::string kGeometry = R"(
    @p=CARTESIAN_POINT('',(1.,2.,3.)); @q=CARTESIAN_POINT('',(4.,5.,6.)); @up=CARTESIAN_POINT('',(0.,0.,2.));
    @x=DIRECTION('',(1.,0.,0.)); @y=DIRECTION('',(0.,1.,0.));
    @sideways=AXIS2_PLACEMENT_3D('',@up,@x,@y);
    @surface=PLANE('',@sideways);
    @polyline=POLYLINE('',(@p,@q)); @circle=CIRCLE('',@origin,2.);)";

//! A draughting model with one plane that holds the annotation @a.
const std::string kDrawn = "@plane=ANNOTATION_PLANE('side',(),@surface,(@a));DRAUGHTING_MODEL('',(@plane),@context);";

template <class T>
std::vector<T> ToVector(const ModelData_Iterator<T>& iterator)
{
    return {iterator.begin(), iterator.end()};
}

// Throws if the part has no PMI data, so a test that finds nothing fails here instead of reading
// an invalid element.
ModelData_PMIGraphicalElement FirstElement(const ModelData_Part& part)
{
    return ToVector(ModelData_PMITable::PMIDataIterator(part.PMI())).at(0).GraphicalElement();
}

std::vector<ModelData_PMIGraphicalElementComponent> Components(const ModelData_Part& part)
{
    return ToVector(ModelData_PMIGraphicalElement::ComponentIterator(FirstElement(part)));
}

// Meant for components made of curves or lines; a triangulated one has no outline and is read by
// its own type.
ModelData_PMIOutline OutlineOf(const ModelData_PMIGraphicalElementComponent& component)
{
    return component.As<ModelData_PMIOutlinedComponent>().Outline();
}

// The tolerance of 1e-9 is absolute. The failure text gives the position found, which a plain
// comparison would not show.
testing::AssertionResult IsAt(const gp_Pnt& point, double x, double y, double z)
{
    if (point.Distance({x, y, z}) < 1e-9)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << point.X() << ' ' << point.Y() << ' ' << point.Z();
}

//! Each view as its name and the names of the PMI data that it shows.
Lines Views(const ModelData_Part& part)
{
    Lines lines;
    const ModelData_PMITable table = part.PMI();
    for (const auto& view : ModelData_PMITable::SavedViewIterator(table)) {
        std::string& line = lines.emplace_back(view.Name().ToUTF8() + ":");
        // A view refers to graphical elements, which have no link back to their data, so the name
        // is found by comparing elements. An element without matching data adds nothing, and the
        // names keep the order of the view.
        for (const auto& element : ModelData_PMISavedView::GraphicalElementIterator(view))
            for (const auto& data : ModelData_PMITable::PMIDataIterator(table))
                if (data.GraphicalElement() == element)
                    line += " " + std::string(data.Name().ToUTF8());
    }
    return lines;
}

// Case does not matter, and the cases fix which word wins when a name has several: note over
// datum, and a tolerance such as flatness over FCF. FCF decides only if nothing more exact is
// found.
TEST(GraphicalPMI, TypeIsGuessedFromTheName)
{
    using Type = ModelData_PMIType;
    const std::pair<const char*, Type> cases[] = {
        {"Datum note", Type::Note},           {"DATUM A", Type::Datum},  {"size 1", Type::Dimension},
        {"Flatness FCF", Type::Tolerance},    {"Weld", Type::Undefined}, {"Profile of a line", Type::Tolerance},
        {"FCF.3", Type::FeatureControlFrame}, {"", Type::Undefined},
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(internal::STEPModelG_PMITableProvider::PMITypeFromName(name), type) << name;
}

// Each occurrence in the callout gives one component. The callout also lists itself, which must
// neither loop nor add a third.
TEST(GraphicalPMI, CalloutGathersTheCurvesOfItsOccurrences)
{
    const PMIFile file(kGeometry + kDrawn + R"(
        @mixed=GEOMETRIC_CURVE_SET('',(@polyline,@circle,@p,@polyline)); @round=GEOMETRIC_CURVE_SET('',(@circle));
        @first=ANNOTATION_CURVE_OCCURRENCE('',(),@mixed); @second=ANNOTATION_OCCURRENCE('',(),@round);
        @a=DRAUGHTING_CALLOUT('Position.1',(@first,@a,@second));)",
                       10.0);
    const ModelData_Part part = file.Read();
    EXPECT_EQ(ModelData_PMITable::PMIDataIterator(part.PMI()).Next().Type(), ModelData_PMIType::Tolerance);

    const ModelData_PMIPlane plane = FirstElement(part).Plane();
    EXPECT_EQ(ToVector(ModelData_PMITable::PlaneIterator(part.PMI())), std::vector{plane});
    EXPECT_EQ(plane.Name(), "side");
    // The height of 2 in @up, times the scale of 10. Planes are scaled like the curves drawn on
    // them.
    EXPECT_TRUE(IsAt(plane.Plane().Location(), 0, 0, 20));

    const auto components = Components(part);
    ASSERT_EQ(components.size(), 2u);
    // Polylines and other curves are kept in separate outlines, and the loose point @p is skipped.
    // A composite is needed only for such a mix; the second occurrence has one circle and gives a
    // curve outline directly.
    const auto outlines = OutlineOf(components[0]).As<ModelData_PMICompositeOutline>().Outlines();
    ASSERT_EQ(outlines.size(), 2u);
    // Both polylines share one line set. Indices start at 0, so this is the second point of the
    // second line, @q times 10.
    EXPECT_TRUE(IsAt(outlines[0].As<ModelData_PMIPolyOutline>().LineSet().Coordinate(1, 1), 40, 50, 60));
    EXPECT_TRUE(IsAt(outlines[1].As<ModelData_PMICurveOutline>().Curve(0)->Value(0), 20, 0, 0));
    EXPECT_EQ(OutlineOf(components[1]).As<ModelData_PMICurveOutline>().NumberOfCurves(), 1u);
}

// Lines come out before triangles although the set lists the fill first.
TEST(GraphicalPMI, TessellationIsScaledAndRepositioned)
{
    const std::string records = kGeometry + kDrawn + R"(
        @points=COORDINATES_LIST('',3,((1.,2.,3.),(2.,2.,3.),(1.,4.,3.)));
        @lines=TESSELLATED_CURVE_SET('',@points,((1,2)));
        @fill=COMPLEX_TRIANGULATED_SURFACE_SET('',@points,3,(),(),((1,2,3)),());
        @a=TESSELLATED_ANNOTATION_OCCURRENCE('',(),@set);)";
    const auto repositioned = [](const std::string& location) {
        return "@set=(GEOMETRIC_REPRESENTATION_ITEM()REPOSITIONED_TESSELLATED_ITEM(" + location +
               ")REPRESENTATION_ITEM('')TESSELLATED_GEOMETRIC_SET((@fill,@lines))TESSELLATED_ITEM());";
    };
    // The first point is (1, 2, 3). Unplaced and scaled it is (10, 20, 30); moved to @sideways it
    // becomes (3, 1, 2 + 2), or (30, 10, 40) after scaling.
    const std::pair<std::string, gp_XYZ> cases[] = {
        {"@set=TESSELLATED_GEOMETRIC_SET('',(@fill,@lines));", {10, 20, 30}},
        {repositioned("@sideways"), {30, 10, 40}},
    };
    for (const auto& [set, at] : cases) {
        const auto components = Components(PMIFile(records + set, 10.0).Read());
        ASSERT_EQ(components.size(), 2u);
        const auto lines = OutlineOf(components[0]).As<ModelData_PMIPolyOutline>().LineSet();
        const auto triangles = components[1].As<ModelData_PMITriangulatedComponent>().TriangleSet();
        EXPECT_TRUE(IsAt(lines.Coordinate(0), at.X(), at.Y(), at.Z()));
        EXPECT_TRUE(IsAt(triangles.Coordinate(0), at.X(), at.Y(), at.Z()));
    }
    // Without a location the set cannot be placed, so it is left out rather than shown at a wrong
    // position.
    EXPECT_TRUE(Components(PMIFile(records + repositioned("$")).Read()).empty());
}

// Two of the three curves fail and are reported, and the annotation stays with the circle that is
// left.
TEST(GraphicalPMI, GeometryThatFailsIsReportedAndLeftOut)
{
    const PMIFile file(kGeometry + R"(
        @segment=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,@circle); @composite=COMPOSITE_CURVE('',(@segment),.F.);
        @centre=CARTESIAN_POINT('',(0.,0.)); @flat=AXIS2_PLACEMENT_2D('',@centre,$); @planar=CIRCLE('',@flat,1.);
        @curves=GEOMETRIC_CURVE_SET('',(@composite,@planar,@circle)); @a=ANNOTATION_OCCURRENCE('kept',(),@curves);
        @cylinder=CYLINDRICAL_SURFACE('',@origin,1.); @round=ANNOTATION_PLANE('',(),@cylinder,(@a));
        @b=DRAUGHTING_CALLOUT('lost',()); @nowhere=PLANE('',$); @broken=ANNOTATION_PLANE('',(),@nowhere,(@b));
        @empty=ANNOTATION_PLANE('',(),@surface,$);
        DRAUGHTING_MODEL('',(@broken,@empty,@round),@context);)");
    STEP_Reader reader;
    const ModelData_Part part = file.Read(reader);
    EXPECT_EQ(Listing(part), Lines{"kept"});
    // No plane is kept: one has no position, one lies on a cylinder and one holds no annotation.
    // Losing its plane does not cost the annotation "kept" its place in the table.
    EXPECT_FALSE(ModelData_PMITable::PlaneIterator(part.PMI()).HasNext());
    EXPECT_EQ(OutlineOf(Components(part).at(0)).As<ModelData_PMICurveOutline>().NumberOfCurves(), 1u);
    EXPECT_EQ(CountErrors(reader, "Failed to convert curve"), 2u);
    EXPECT_EQ(CountErrors(reader, "Failed to convert annotation plane"), 1u);
}

// Built from kGeometry during initialisation, so it has to stay below it in this file. The
// annotations have no geometry, because these tests look only at names and membership, and @b lies
// on both planes to check for duplicates.
const std::string kViews = kGeometry + R"(
    @a=ANNOTATION_OCCURRENCE('a',(),$); @b=ANNOTATION_OCCURRENCE('b',(),$); @c=ANNOTATION_OCCURRENCE('c',(),$);
    @plane=ANNOTATION_PLANE('',(),@surface,(@a,@b)); @other=ANNOTATION_PLANE('',(),@surface,(@b,@c));
    @window=PLANAR_BOX('',1.,1.,@sideways);
    @volume=VIEW_VOLUME(.PARALLEL.,@p,0.,0.,.F.,0.,.F.,.F.,@window);
    @camera=CAMERA_MODEL_D3('view',@origin,@volume);)";

// Annotations and planes that several models share are listed once, in the order they are first
// met.
TEST(GraphicalPMI, EveryModelWithoutACameraGivesItsAnnotationsOnce)
{
    const ModelData_Part part = PMIFile(kViews + R"(
        DRAUGHTING_MODEL('',(@plane),@context); DRAUGHTING_MODEL('',(@plane,@other),@context);
        @d=ANNOTATION_OCCURRENCE('d',(),$); DRAUGHTING_MODEL('',(@d,@a),@context);)")
                                    .Read();
    EXPECT_EQ(Listing(part), (Lines{"a", "b", "c", "d"}));
    EXPECT_EQ(ToVector(ModelData_PMITable::PlaneIterator(part.PMI())).size(), 2u);

    // A model with a camera is only a view. With no other model to supply annotations there is no
    // PMI at all.
    EXPECT_TRUE(PMIFile(kViews + "DRAUGHTING_MODEL('',(@plane,@camera),@context);").Read().PMI().IsNull());
}

// A view shows only what a model without a camera has supplied, here @all. @stray is in no such
// model, so it never appears.
TEST(GraphicalPMI, SavedViewsShowConvertedAnnotations)
{
    const std::string records = kViews + R"(
        @all=DRAUGHTING_MODEL('',(@plane,@other),@context);
        @callout=DRAUGHTING_CALLOUT('',(@c,@stray)); @stray=ANNOTATION_OCCURRENCE('',(),$);
        @second=CAMERA_MODEL_D3('second',@origin,@volume); @blind=CAMERA_MODEL_D3('blind',@origin,$);
        @toAll=REPRESENTATION_MAP(@origin,@all); @mappedAll=MAPPED_ITEM('',@toAll,@origin);
        @toView=REPRESENTATION_MAP(@origin,@view); @mappedView=MAPPED_ITEM('',@toView,@origin);)";
    // Beside a callout the single @a is not shown. Each camera with a volume gives its own view,
    // and the blind one gives none. @mappedView leads back to the view itself, which must not
    // loop, and the c already shown is not repeated.
    const std::pair<std::string, Lines> cases[] = {
        {"@camera,@b,@stray,@a", {"view: b a"}},
        {"@camera,@a,@callout", {"view: c"}},
        {"@camera,@blind,@other,@second", {"view: b c", "second: b c"}},
        {"@camera,@c,@mappedView,@mappedAll", {"view: c a b"}},
        {"@camera,@mappedAll", {"view: a b c"}},
        // The standard views of many systems show no annotation at all.
        {"@camera", {"view:"}},
    };
    for (const auto& [items, expected] : cases)
        EXPECT_EQ(Views(PMIFile(records + "@view=DRAUGHTING_MODEL('',(" + items + "),@context);").Read()), expected);
}

// The first model is needed to supply the annotations; the second gives the view.
TEST(GraphicalPMI, CameraLooksStraightAtItsWindow)
{
    const PMIFile file(kViews + "DRAUGHTING_MODEL('',(@plane),@context);DRAUGHTING_MODEL('',(@a,@camera),@context);",
                       10.0);
    const ModelData_PMITable table = file.Read().PMI();
    const ModelData_PMICamera camera = ToVector(ModelData_PMITable::SavedViewIterator(table)).at(0).Camera();
    EXPECT_TRUE(IsAt(camera.Location(), 10, 20, 30));
    // The target is the eye (1, 2, 3) dropped at a right angle onto the window plane x = 0, giving
    // (0, 2, 3) before scaling, and not the middle of the window. Up is the Y axis of the window.
    EXPECT_TRUE(IsAt(camera.TargetPoint(), 0, 20, 30));
    EXPECT_TRUE(IsAt(camera.UpDirection().XYZ(), 0, 0, 1));
}

TEST(GraphicalPMI, CameraIsPlacedByItsViewReferenceSystem)
{
    // The system sits at (10, 0, 0) and looks along -X with +Z up; the eye and the window are given in its coordinates.
    const PMIFile file(kViews + R"(
        @eye=CARTESIAN_POINT('',(1.,2.,0.)); @corner=CARTESIAN_POINT('',(-1.,-1.,4.)); @z=DIRECTION('',(0.,0.,1.));
        @windowFrame=AXIS2_PLACEMENT_3D('',@corner,@z,@x); @square=PLANAR_BOX('',2.,2.,@windowFrame);
        @seen=VIEW_VOLUME(.PARALLEL.,@eye,4.,0.,.F.,0.,.F.,.F.,@square);
        @at=CARTESIAN_POINT('',(10.,0.,0.)); @back=DIRECTION('',(-1.,0.,0.)); @left=DIRECTION('',(0.,-1.,0.));
        @system=AXIS2_PLACEMENT_3D('',@at,@back,@left); @placed=CAMERA_MODEL_D3('placed',@system,@seen);
        DRAUGHTING_MODEL('',(@plane),@context); DRAUGHTING_MODEL('',(@a,@placed),@context);)",
                       10.0);
    const ModelData_PMITable table = file.Read().PMI();
    const ModelData_PMICamera camera = ToVector(ModelData_PMITable::SavedViewIterator(table)).at(0).Camera();
    // The local eye (1, 2, 0) goes 1 along -Y and 2 along +Z from (10, 0, 0), giving (10, -1, 2).
    // The window lies at local depth 4, so the target is 4 further along -X, at (6, -1, 2). Both
    // are then scaled by 10.
    EXPECT_TRUE(IsAt(camera.Location(), 100, -10, 20));
    EXPECT_TRUE(IsAt(camera.TargetPoint(), 60, -10, 20));
    EXPECT_TRUE(IsAt(camera.UpDirection().XYZ(), 0, 0, 1));
}

} // namespace
} // namespace orvek::test
