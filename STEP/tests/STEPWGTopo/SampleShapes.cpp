/*
 * Supplies the named solids that the topology tests write, a shortcut that writes one shape as a
 * file, and a check of the p-curves in such a file. SampleSolids pairs names with functions, so a
 * call of make builds a new shape. ExpectSoundPCurves works on the written entities: it converts
 * their curves with the reader's generator and compares p-curve and 3D curve at one point.
 */
#include "SampleShapes.hpp"

#include <BaseGGeom/BaseGGeom_Curve.hpp>
#include <BaseGGeom/BaseGGeom_PCurve.hpp>
#include <STEPG/STEPG_GeneratorBuilder.hpp>
#include <STEPG/STEPG_Helper.hpp>
#include <Support/SampleCurves.hpp>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepOffsetAPI_MakePipe.hxx>
#include <BRepOffsetAPI_MakeThickSolid.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Builder.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_BoundedCurve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Solid.hxx>

#include <gtest/gtest.h>

namespace orvek::test {
namespace {

using Shape = TopoDS_Shape;

Shape Box(const gp_Pnt& corner, double size)
{
    return BRepPrimAPI_MakeBox(corner, size, size, size);
}

Shape FilletedBox()
{
    const Shape box = BRepPrimAPI_MakeBox(10, 20, 30);
    BRepFilletAPI_MakeFillet fillet(box);
    // The explorer meets each of the 12 edges twice, once from either face; a repeated edge adds
    // no second contour.
    for (TopExp_Explorer edges(box, TopAbs_EDGE); edges.More(); edges.Next())
        fillet.Add(2.0, TopoDS::Edge(edges.Current()));
    return fillet;
}

//! A cone with a ball on top and a hole across.
Shape Pawn()
{
    const Shape body = BRepAlgoAPI_Fuse(BRepPrimAPI_MakeCone(8, 3, 20), BRepPrimAPI_MakeSphere(gp_Pnt(0, 0, 21), 5));
    // The hole runs from y = -20 to 20 at z = 6, where the cone's radius is 8 - 5 * 6 / 20 = 6.5,
    // so it comes out on both sides.
    return BRepAlgoAPI_Cut(body, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, -20, 6), gp::DY()), 2, 40));
}

gp_Trsf Mirror()
{
    gp_Trsf mirror;
    // The gp_Ax2 overload mirrors in a plane and so reverses handedness; the one for gp_Ax1 would
    // give a half turn, which does not.
    mirror.SetMirror(gp_Ax2(gp_Pnt(15, 0, 0), gp_Dir(1, 0.2, 0.1)));
    return mirror;
}

gp_Trsf Motion(double scale)
{
    gp_Trsf motion;
    motion.SetRotation(gp_Ax1(gp_Pnt(3, 4, 5), gp_Dir(1, 2, 3)), 0.7);
    // Has to follow SetRotation, which resets the scale to one.
    motion.SetScaleFactor(scale);
    return motion;
}

//! The region between an arc and its chord.
Shape Segment(const Handle(Geom_Curve) & curve, double first, double last)
{
    BRepBuilderAPI_MakeWire wire(BRepBuilderAPI_MakeEdge(curve, first, last));
    // A closed curve needs no chord, and an edge between coincident points could not be made.
    if (curve->Value(first).Distance(curve->Value(last)) > 1e-6)
        wire.Add(BRepBuilderAPI_MakeEdge(curve->Value(last), curve->Value(first)));
    return BRepBuilderAPI_MakeFace(wire.Wire(), true);
}

Shape Extrude(const Shape& face)
{
    return BRepPrimAPI_MakePrism(face, gp_Vec(1, 0, 6));
}

Shape Revolve(const Shape& face, double angle)
{
    return BRepPrimAPI_MakeRevol(face, gp_Ax1(gp_Pnt(-20, 0, 0), gp::DY()), angle);
}

Shape BezierPatch()
{
    TColgp_Array2OfPnt poles(1, 3, 1, 3);
    // Raising the middle pole alone leaves the four borders straight; the centre rises to 0.5 *
    // 0.5 * 4 = 1.
    for (int u = 1; u <= 3; ++u)
        for (int v = 1; v <= 3; ++v)
            poles(u, v) = gp_Pnt(5 * u, 5 * v, u == 2 && v == 2 ? 4 : 0);
    return BRepBuilderAPI_MakeFace(Handle(Geom_Surface)(new Geom_BezierSurface(poles)), 1e-7);
}

Shape Thicken(const Shape& face)
{
    BRepOffsetAPI_MakeThickSolid solid;
    solid.MakeThickSolidBySimple(face, -1.0);
    return solid;
}

Shape PatchAcrossOrigin()
{
    const Handle(Geom_Surface) cylinder = new Geom_CylindricalSurface(gp::YOZ(), 5);
    // The cylinder is endless along its axis and has to be trimmed before it can become a
    // B-spline.
    const Handle(Geom_Surface) tube =
        GeomConvert::SurfaceToBSplineSurface(new Geom_RectangularTrimmedSurface(cylinder, 0.0, 10.0, false));
    // The range 5.5 to 7.2 crosses the seam of the periodic surface at 2 pi, about 6.28, while 1
    // to 9 stays inside the trimmed height.
    return BRepBuilderAPI_MakeFace(tube, 5.5, 7.2, 1, 9, 1e-7);
}

Shape Pipe()
{
    const gp_Circ section(gp_Ax2(gp::Origin(), gp_Dir(1, 2, 0)), 1.0);
    // Sweeping the face of the section, and not just its wire, makes the pipe a solid.
    return BRepOffsetAPI_MakePipe(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(BezierArch())),
                                  BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(section))));
}

Shape VoidFirst()
{
    TopoDS_Solid solid;
    BRep_Builder().MakeSolid(solid);
    // The outer box comes second, between two cavities, so taking the first shell for the outer
    // one would go wrong. The cavity shells are reversed to turn the material to their outside.
    // The sphere spans 1 to 5 and the small box 6 to 8, so they touch neither each other nor the
    // outer box.
    BRep_Builder().Add(solid, BRepPrimAPI_MakeSphere(gp_Pnt(3, 3, 3), 2).Shell().Reversed());
    BRep_Builder().Add(solid, BRepPrimAPI_MakeBox(10, 10, 10).Shell());
    BRep_Builder().Add(solid, BRepPrimAPI_MakeBox(gp_Pnt(6, 6, 6), 2, 2, 2).Shell().Reversed());
    return solid;
}

} // namespace

const std::vector<SampleSolid>& SampleSolids()
{
    // Built once and kept for the whole run, so the reference stays valid. Names have to be unique
    // and made of letters, digits or underscores, as they become test names and keys for
    // MakeSampleSolid. A name that ends in "Origin" makes SolidRoundTrip measure the solid by
    // mesh.
    static const std::vector<SampleSolid> solids = {
        {"Box",
         [] {
             return Box({1, 2, 3}, 10);
         }},
        {"Cylinder", []() -> Shape { return BRepPrimAPI_MakeCylinder(4, 10); }},
        {"PointedCone", []() -> Shape { return BRepPrimAPI_MakeCone(5, 0, 10); }},
        {"WideningCone", []() -> Shape { return BRepPrimAPI_MakeCone(2, 5, 10); }},
        {"Sphere", []() -> Shape { return BRepPrimAPI_MakeSphere(5); }},
        {"SphereWedge", []() -> Shape { return BRepPrimAPI_MakeSphere(5, 4.0); }},
        {"Torus", []() -> Shape { return BRepPrimAPI_MakeTorus(10, 3); }},
        {"NotchedTorus",
         []() -> Shape {
             return BRepAlgoAPI_Cut(BRepPrimAPI_MakeTorus(10, 3), Box({-2, 11, -1}, 4));
         }},
        {"Pawn", Pawn},
        {"SlicedCone",
         []() -> Shape {
             // The box ends at x = 2, so a plane parallel to the axis cuts the cone beside its
             // apex, along a hyperbola.
             return BRepAlgoAPI_Common(BRepPrimAPI_MakeCone(8, 0, 9), Box({-18, -10, -1}, 20));
         }},
        {"FilletedBox", FilletedBox},
        {"MirroredPawn", []() -> Shape { return BRepBuilderAPI_Transform(Pawn(), Mirror(), true); }},
        {"MirroredTorus",
         []() -> Shape { return BRepBuilderAPI_Transform(BRepPrimAPI_MakeTorus(10, 3, 2.0), Mirror(), true); }},
        {"LocatedPawn", [] { return Pawn().Moved(Motion(1.0)); }},
        {"Void",
         []() -> Shape {
             // The inner box spans 2 to 5, 3 to 6 and 4 to 7, wholly within the outer one, so the
             // cut leaves a second shell.
             return BRepAlgoAPI_Cut(Box({0, 0, 0}, 10), Box({2, 3, 4}, 3));
         }},
        {"VoidFirst", VoidFirst},
        {"NurbsCone", []() -> Shape { return BRepBuilderAPI_NurbsConvert(BRepPrimAPI_MakeCone(2, 5, 10)); }},
        {"NurbsTorus", []() -> Shape { return BRepBuilderAPI_NurbsConvert(BRepPrimAPI_MakeTorus(10, 3)); }},
        {"Pipe", Pipe},
        {"ExtrudedBezier", [] { return Extrude(Segment(BezierArch(), 0, 1)); }},
        {"ExtrudedEllipse", [] { return Extrude(Segment(new Geom_Ellipse(gp::XOY(), 6, 3), 5, 8)); }},
        {"ExtrudedParabola", [] { return Extrude(Segment(new Geom_Parabola(gp::XOY(), 2), -3, 5)); }},
        {"ExtrudedOffset", [] { return Extrude(Segment(new Geom_OffsetCurve(BezierArch(), 0.5, gp::DZ()), 0, 1)); }},
        {"ExtrudedArcAcrossOrigin", [] { return Extrude(Segment(PeriodicLoop(), 3.3, 5.1)); }},
        {"ExtrudedLoopAwayFromOrigin", [] { return Extrude(Segment(PeriodicLoop(), 1.5, 5.5)); }},
        {"RevolvedBezier", [] { return Revolve(Segment(BezierArch(), 0, 1), 2 * M_PI); }},
        {"RevolvedHyperbola", [] { return Revolve(Segment(new Geom_Hyperbola(gp::XOY(), 3, 2), -1, 1.5), 2.0); }},
        {"ThickBezierPatch", [] { return Thicken(BezierPatch()); }},
        {"PatchAcrossOrigin", []() -> Shape { return BRepPrimAPI_MakePrism(PatchAcrossOrigin(), gp_Vec(0, 3, 0)); }},
    };
    return solids;
}

TopoDS_Shape MakeSampleSolid(std::string_view name)
{
    for (const SampleSolid& solid : SampleSolids())
        if (solid.name == name)
            return solid.make();
    throw std::out_of_range(std::string(name));
}

//! Each p-curve lies on the 3D curve and runs the same way.
void ExpectSoundPCurves(const Written& file, double unit, bool closed)
{
    using namespace internal;
    // A generator set up by hand converts single entities, so the curves are checked as they stand
    // in the file. The coefficient scales lengths, for example by 25.4 for a file in inches.
    STEPG_GeneratorBuilder builder;
    builder.parameters = std::make_shared<STEP_ReaderParametersImpl>();
    builder.lengthCoefficient = unit;
    const auto generator = builder.Build();

    for (const auto& edge : file.All<STEPSchema_EdgeCurve>()) {
        const auto* holder = STEPSchema_As<STEPSchema_SurfaceCurve>(edge->edge_geometry);
        ASSERT_TRUE(holder) << edge->Label();
        const std::size_t uses = holder->associated_geometry.size();
        // An edge between two faces needs a p-curve on both; on an open shape a border edge may
        // have just one.
        ASSERT_TRUE(uses == 2 || (!closed && uses == 1)) << edge->Label();
        const auto curve = STEPG_Helper::PasteEntity<BaseGGeom_Curve>(*generator, holder->curve_3d)->Curve();

        for (const auto& select : holder->associated_geometry) {
            const auto pcurve = STEPG_Helper::PasteEntity<BaseGGeom_PCurve>(*generator, select.Entity());
            ASSERT_TRUE(pcurve) << select.Entity()->Label();
            const auto& flat = *pcurve->Curve();
            const auto pointAt = [&](double t) {
                return pcurve->Surface()->Value(flat.Value(t).X(), flat.Value(t).Y());
            };

            // An unbounded p-curve shares its parameter with the 3D curve only up to a scale and a shift.
            const bool isBounded = !Precision::IsInfinite(flat.FirstParameter());
            // The fixed parameter below could fall outside the bounded curve, so this pair is left
            // out.
            if (!isBounded && curve->IsKind(STANDARD_TYPE(Geom_BoundedCurve)))
                continue;
            // A bounded p-curve is tested at its middle, so a range from 2 to 6 gives 4.
            const double t = isBounded ? (flat.FirstParameter() + flat.LastParameter()) / 2 : 0.1;
            GeomAPI_ProjectPointOnCurve foot(pointAt(t), curve);
            // The projection looks for perpendicular feet and may find none, in which case
            // LowerDistance would throw.
            ASSERT_GT(foot.NbPoints(), 0) << select.Entity()->Label();
            EXPECT_LT(foot.LowerDistance(), 1e-3) << select.Entity()->Label();
            // The dot product of a small step along the p-curve and the tangent of the 3D curve is
            // positive if both run the same way and negative if the p-curve is reversed.
            EXPECT_GT(gp_Vec(pointAt(t), pointAt(t + 1e-4)) * curve->DN(foot.LowerDistanceParameter(), 1), 0)
                << select.Entity()->Label();
        }
    }
}

Written WriteShape(const TopoDS_Shape& shape, const Written::Options& options)
{
    return Written(ModelOf({ModelData_Part(ModelData_BRepRepresentation(shape), "Part")}), options);
}

} // namespace orvek::test
