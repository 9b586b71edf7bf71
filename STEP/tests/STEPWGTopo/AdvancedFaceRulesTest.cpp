/*
 * Writes a table of trimmed and offset shapes, and then the sample solids, to STEP and checks
 * which kinds of curve and surface the written faces refer to. ExpectAdvancedFaces walks from face
 * to bound, loop and edge, handing surfaces to ExpectFaceSurface and curves to IsSimpleCurve. The
 * first test writes each model in both schemas, checks its p-curves too, and compares the area or
 * volume read back with that of the shape before writing.
 */
#include "SampleShapes.hpp"

#include <Support/SampleCurves.hpp>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRepOffsetAPI_MakeOffsetShape.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GProp_GProps.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <numbers>

using namespace orvek;
using namespace orvek::internal;
using namespace orvek::test;

namespace {

using Shape = TopoDS_Shape;

template <class... Kinds>
bool IsOneOf(const STEPSchema_BaseEntity* entity)
{
    return (... || (STEPSchema_As<Kinds>(entity) != nullptr));
}

//! What a swept surface may sweep, and what an edge may follow besides a surface curve.
bool IsSimpleCurve(const STEPSchema_BaseEntity* curve)
{
    return IsOneOf<STEPSchema_Line, STEPSchema_Conic, STEPSchema_Polyline, STEPSchema_BSplineCurve>(curve);
}

bool IsFaceSurface(const STEPSchema_BaseEntity* surface)
{
    return IsOneOf<STEPSchema_ElementarySurface, STEPSchema_BSplineSurface, STEPSchema_SweptSurface>(surface);
}

void ExpectFaceSurface(const STEPSchema_Surface* surface)
{
    // A failed assertion returns from this helper alone, so the caller goes on with the next
    // surface.
    ASSERT_TRUE(IsFaceSurface(surface)) << surface->Label();
    // Being a swept surface is not enough, as its curve may itself be of a kind that is not
    // allowed: ExtrudedOffsetSpline sweeps an offset curve, which has to be replaced by one that
    // IsSimpleCurve accepts.
    if (const auto* swept = STEPSchema_As<STEPSchema_SweptSurface>(surface)) {
        EXPECT_TRUE(IsSimpleCurve(swept->swept_curve.get())) << swept->swept_curve->Label();
    }
}

//! The rules of ADVANCED_FACE in ISO 10303-511 on the kinds of its geometry, and the same rules for the curves and
//! surfaces that its surface curves hold.
void ExpectAdvancedFaces(const Written& file)
{
    // Without a face the loops below would run zero times and the check would pass on nothing.
    ASSERT_GT(file.Count<STEPSchema_AdvancedFace>(), 0u);
    for (const auto& face : file.All<STEPSchema_AdvancedFace>()) {
        ExpectFaceSurface(face->face_geometry.get());
        for (const auto& bound : face->bounds) {
            const auto* loop = STEPSchema_As<STEPSchema_EdgeLoop>(bound->bound);
            // The loop is dereferenced next, so a bound of another kind, such as a vertex loop,
            // ends the whole check here.
            ASSERT_TRUE(loop) << bound->Label();
            for (const auto& use : loop->edge_list) {
                const auto* edge = STEPSchema_As<STEPSchema_EdgeCurve>(use->edge_element);
                ASSERT_TRUE(edge) << use->Label();
                const auto* curve = edge->edge_geometry.get();
                const auto* holder = STEPSchema_As<STEPSchema_SurfaceCurve>(curve);
                EXPECT_TRUE(holder || IsSimpleCurve(curve)) << curve->Label();
                if (!holder)
                    continue;
                EXPECT_TRUE(IsSimpleCurve(holder->curve_3d.get())) << holder->curve_3d->Label();
                for (const auto& select : holder->associated_geometry)
                    ExpectFaceSurface(STEPSchema_As<STEPSchema_Pcurve>(select.Entity())->basis_surface.get());
            }
        }
    }
}

bool IsSolid(const Shape& shape)
{
    return TopExp_Explorer(shape, TopAbs_SOLID).More();
}

//! Of a solid its volume, of anything else its area.
double Measure(const Shape& shape)
{
    GProp_GProps properties;
    if (IsSolid(shape))
        BRepGProp::VolumeProperties(shape, properties, 1e-9);
    else
        BRepGProp::SurfaceProperties(shape, properties, 1e-9);
    return properties.Mass();
}

//! An arch of a cubic B-spline from (0, 0, 0) to (10, 0, 0), with the region between it and its chord.
Handle(Geom_Curve) SplineArch()
{
    // The multiplicities 4, 1 and 4 sum to 9, as 5 poles of degree 3 require (5 + 3 + 1), and the
    // fourfold end knots make the curve start and end on its outer poles.
    return new Geom_BSplineCurve(ArrayOf<gp_Pnt>({{0, 0, 0}, {2, 5, 0}, {5, 7, 0}, {8, 4, 0}, {10, 0, 0}}),
                                 ArrayOf({0.0, 0.5, 1.0}), ArrayOf({4, 1, 4}), 3);
}

// Closes the curve with a straight edge from its last point back to its first, so the two points
// must differ, and the wire must be planar.
Shape Region(const Handle(Geom_Curve) & curve, double first, double last)
{
    BRepBuilderAPI_MakeWire wire(BRepBuilderAPI_MakeEdge(curve, first, last));
    wire.Add(BRepBuilderAPI_MakeEdge(curve->Value(last), curve->Value(first)));
    return BRepBuilderAPI_MakeFace(wire.Wire(), true);
}

Shape Sheet(const Handle(Geom_Surface) & surface, double u1, double u2, double v1, double v2)
{
    return BRepBuilderAPI_MakeFace(surface, u1, u2, v1, v2, 1e-7);
}

Handle(Geom_Surface) Offset(const Handle(Geom_Surface) & surface, double distance)
{
    // The distance runs along the surface normal, so a negative one moves a cylinder or sphere
    // about gp::XOY() inwards: radius 2 with distance -5 gives 2 - 5 = -3, which is 3 beyond the
    // axis or centre on the far side.
    return new Geom_OffsetSurface(surface, distance);
}

Handle(Geom_Surface) Dome()
{
    TColgp_Array2OfPnt poles(1, 4, 1, 4);
    // Just the four inner poles are raised, so the border stays flat at z = 0. In the middle the
    // inner weights sum to 0.75 in either direction, which lifts the surface to 0.75 * 0.75 * 5 =
    // 2.8125.
    for (int u = 1; u <= 4; ++u)
        for (int v = 1; v <= 4; ++v)
            poles(u, v) = gp_Pnt(4 * u, 4 * v, (u == 2 || u == 3) && (v == 2 || v == 3) ? 5 : 0);
    return new Geom_BSplineSurface(poles, ArrayOf({0.0, 1.0}), ArrayOf({0.0, 1.0}), ArrayOf({4, 4}), ArrayOf({4, 4}), 3,
                                   3);
}

//! A disk bounded by a circle that lies beyond the centre of its basis.
Shape InvertedOffsetDisk()
{
    const Handle(Geom_Curve) circle = new Geom_Circle(gp::XOY(), 5);
    // The offset runs along the tangent crossed with DZ, which points outwards on this circle: at
    // parameter 0 the point (5, 0, 0) moves by -7 to (-2, 0, 0). The result is a circle of radius
    // 2, half a turn ahead of its basis.
    const Handle(Geom_Curve) offset = new Geom_OffsetCurve(circle, -7, gp::DZ());
    return BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(offset)), true);
}

//! A prism whose arcs, on both ends, are edges on trimmed circles; making an edge would take the trimmed curve's basis.
Shape TrimmedArcPrism()
{
    const Handle(Geom_Curve) arc = GC_MakeArcOfCircle(gp_Pnt(0, 0, 0), gp_Pnt(5, 3, 0), gp_Pnt(10, 0, 0)).Value().get();
    const Shape region = Region(arc, arc->FirstParameter(), arc->LastParameter());
    // Region adds the curve before the chord, so the first edge found is taken to be the arc.
    const TopoDS_Edge edge = TopoDS::Edge(TopExp_Explorer(region, TopAbs_EDGE).Current());
    // Puts the trimmed curve back on the edge. This has to come before the prism is made, as the
    // sweep carries the edge's curve to the other end.
    BRep_Builder().UpdateEdge(edge, arc, BRep_Tool::Tolerance(edge));
    return BRepPrimAPI_MakePrism(region, gp_Vec(0, 0, 4));
}

//! Round its seam the offset face is a B-spline that must close, and wide vertices give the face a tolerance of a
//! millimetre, which its surface must not use.
Shape OffsetRevolvedSpline()
{
    const Shape solid = BRepPrimAPI_MakeRevol(Region(SplineArch(), 0, 1), gp_Ax1(gp_Pnt(0, -3, 0), gp::DX()));
    BRepOffsetAPI_MakeOffsetShape offset;
    offset.PerformBySimple(solid, 0.5);
    return offset.Shape();
}

struct Model
{
    const char* name;
    std::function<Shape()> make;
};

const Model kModels[] = {
    {"RevolvedSpline",
     [] { return Shape(BRepPrimAPI_MakeRevol(Region(SplineArch(), 0, 1), gp_Ax1(gp_Pnt(0, -3, 0), gp::DX()))); }},
    {"ExtrudedSpline", [] { return Shape(BRepPrimAPI_MakePrism(Region(SplineArch(), 0.1, 0.9), gp_Vec(1, 2, 6))); }},
    {"TrimmedArcPrism", TrimmedArcPrism},
    {"TrimmedCylinderSheet",
     [] {
         const Handle(Geom_Surface) cylinder = new Geom_CylindricalSurface(gp::XOY(), 4);
         return Sheet(new Geom_RectangularTrimmedSurface(cylinder, 0.0, 2.0, -1.0, 3.0), 0, 2, -1, 3);
     }},
    {"OffsetPlaneSheet", [] { return Sheet(Offset(new Geom_Plane(gp::YOZ()), 2.5), -1, 3, 0, 2); }},
    {"OffsetCylinderPastAxisSheet",
     [] { return Sheet(Offset(new Geom_CylindricalSurface(gp::XOY(), 2), -5), 0.5, 2.5, 0, 4); }},
    {"OffsetConePastApexSheet",
     [] {
         // The radius at v is 0.5 + v * sin(0.4), less 3 * cos(0.4) for the offset. At v = 0 that
         // is about 0.5 - 2.763 = -2.263, past the axis, while at v = 8 it is about 3.615 - 2.763
         // = 0.852, so the sheet itself stays on one side of the apex.
         const Handle(Geom_Surface) cone = new Geom_ConicalSurface(gp::XOY(), 0.4, 0.5);
         return Sheet(Offset(new Geom_RectangularTrimmedSurface(cone, 7.0, 13.0, false), -3), 0, 5, 8, 12);
     }},
    {"OffsetConeBeyondApexSheet",
     [] {
         // The basis has its apex where 0.5 + v * sin(0.4) is zero, near v = -1.28, so this trim
         // lies wholly beyond it, where the radius is negative and the normal is turned round.
         const Handle(Geom_Surface) cone = new Geom_ConicalSurface(gp::XOY(), 0.4, 0.5);
         return Sheet(Offset(new Geom_RectangularTrimmedSurface(cone, -13.0, -7.0, false), -3), 0, 5, -12, -8);
     }},
    {"OffsetSpherePastCentreSheet",
     [] { return Sheet(Offset(new Geom_SphericalSurface(gp::XOY(), 2), -5), 0.5, 2, -0.5, 1); }},
    {"OffsetTorusSheet", [] { return Sheet(Offset(new Geom_ToroidalSurface(gp::XOY(), 10, 2), 1), 0, 3, 0.5, 4); }},
    {"OffsetTubePastCoreSheet",
     [] { return Sheet(Offset(new Geom_ToroidalSurface(gp::XOY(), 10, 1), -3), 0, 3, 0.5, 4); }},
    {"OffsetSplineSheet", [] { return Sheet(Offset(Dome(), 1.5), 0, 1, 0, 1); }},
    {"OffsetExtrusionSheet",
     [] { return Sheet(Offset(new Geom_SurfaceOfLinearExtrusion(SplineArch(), gp::DZ()), -0.5), 0, 1, 0, 3); }},
    {"OffsetOfTrimmedOffsetSheet",
     [] {
         // The radii add up through both offsets: 3 + 1 = 4 under the trim, then 4 + 2 = 6.
         const Handle(Geom_Surface) cylinder = Offset(new Geom_CylindricalSurface(gp::XOY(), 3), 1);
         return Sheet(Offset(new Geom_RectangularTrimmedSurface(cylinder, 0.0, 3.0, 0.0, 5.0), 2), 0.5, 2, 1, 4);
     }},
    {"InvertedOffsetDisk", InvertedOffsetDisk},
    {"OffsetRevolvedSpline", OffsetRevolvedSpline},
    {"ExtrudedOffsetSpline",
     [] {
         const Handle(Geom_Curve) offset = new Geom_OffsetCurve(SplineArch(), 0.5, gp::DZ());
         return Shape(BRepPrimAPI_MakePrism(Region(offset, 0, 1), gp_Vec(0, 0, 5)));
     }},
};

TEST(AdvancedFaceRules, HoldForTrimsAndOffsetsInBothSchemas)
{
    using Parameters = STEP_WriterParameters;
    for (const auto& [name, make] : kModels) {
        const Shape shape = make();
        const double expected = Measure(shape);
        for (const auto schema : {Parameters::AP214, Parameters::AP242}) {
            SCOPED_TRACE(std::string(name) + (schema == Parameters::AP214 ? " in AP214" : " in AP242"));
            const Written file = WriteShape(shape, [schema](Parameters& parameters) {
                parameters.SchemaVersion() = schema;
                parameters.WritePCurves() = true;
            });
            // The message is evaluated only on failure, so front() is not called on an empty list.
            EXPECT_TRUE(file.Errors().empty()) << file.Errors().front();
            ExpectAdvancedFaces(file);
            // A coefficient of 1 takes the file's lengths as they are. Open sheets may have edges
            // with one p-curve, while in a solid each edge needs two.
            ExpectSoundPCurves(file, 1.0, IsSolid(shape));

            const Shape read = file.ReadPart().BRepRepresentation().Get().ToOCC();
            // Open CASCADE integrates over the offset of a B-spline only to some 5e-6 of its area.
            EXPECT_NEAR(Measure(read), expected, 1e-5 * expected);
        }
    }
}

TEST(AdvancedFaceRules, HoldForEverySampleSolid)
{
    for (const SampleSolid& solid : SampleSolids()) {
        SCOPED_TRACE(solid.name);
        ExpectAdvancedFaces(
            WriteShape(solid.make(), [](STEP_WriterParameters& parameters) { parameters.WritePCurves() = true; }));
    }
}

} // namespace
