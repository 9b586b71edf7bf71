/*
 * Turns STEP vertices, edges, oriented edges and vertex loops into shapes. A driver pastes the
 * entities it refers to through the generator, then either wraps a shape as the result or reports
 * a failure and leaves the result alone. Edges are built from a curve and two vertices without
 * regard to faces; file p-curves come later, when an oriented edge is converted under a face's
 * context, as only then is the surface known. IsPointLike and MakeChord serve loops in which an
 * edge failed to convert.
 */
#include <STEPGTopo/STEPGTopo_EdgeDrivers.hpp>

#include <Algo/Algo_CurveOnSurfaceAdaptor.hpp>
#include <Algo/Algo_Edge.hpp>
#include <AlgoProject/AlgoProject_PointOnCurve.hpp>
#include <BaseGGeom/BaseGGeom_Curve.hpp>
#include <BaseGGeom/BaseGGeom_PCurve.hpp>
#include <STEPG/STEPG_GeneratorContext.hpp>
#include <STEPGGeom/STEPGGeom_Helper.hpp>
#include <STEPGTopo/STEPGTopo_FaceSurfaceDriverContext.hpp>
#include <STEPGTopo/STEPGTopo_Helper.hpp>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom2d_BoundedCurve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BoundedCurve.hxx>
#include <Geom_Line.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>

#include <algorithm>

namespace orvek::internal {
namespace {

// Measured after scaling to model units, and ten times Precision::Confusion().
constexpr double kMinLength = 1e-6;

//! The curve that an edge runs along, and whether it runs the same way.
struct Carrier
{
    // Borrowed from the edge entity, which must outlive the carrier.
    STEPSchema_Curve* curve;
    bool sameSense;
};

//! The vertices trim an edge's curve, so a TRIMMED_CURVE adds nothing but its sense. Its own trims cannot tell which
//! end of a closed curve is meant, and often miss the curve by more than the file admits.
Carrier CarrierOf(const STEPSchema_EdgeCurve& edge)
{
    // A surface curve is opened here only to look for a TRIMMED_CURVE. Without one the surface
    // curve itself stays the carrier, so callers that need the 3D curve's type have to open it
    // again.
    const auto* holder = STEPSchema_As<STEPSchema_SurfaceCurve>(edge.edge_geometry);
    const auto* trimmed = STEPSchema_As<STEPSchema_TrimmedCurve>(holder ? holder->curve_3d : edge.edge_geometry);
    if (!trimmed || !trimmed->basis_curve)
        return {edge.edge_geometry.get(), edge.same_sense};
    // Two reversals cancel out: an edge with same_sense false on a trimmed curve with
    // sense_agreement false runs along the basis curve, and false == false gives true.
    return {trimmed->basis_curve.get(), edge.same_sense == trimmed->sense_agreement};
}

bool IsExtremelySmall(const Handle(Geom_Curve) & curve)
{
    // Full circles and infinite lines are not bounded curves and give false whatever their size.
    // The length is still needed after the chord, since a closed curve has a chord of zero at any
    // length.
    const auto* bounded = dynamic_cast<const Geom_BoundedCurve*>(curve.get());
    // The chord settles it for nearly every curve, without an integration.
    return bounded && bounded->StartPoint().Distance(bounded->EndPoint()) < kMinLength &&
           GCPnts_AbscissaPoint::Length(GeomAdaptor_Curve(curve)) < kMinLength;
}

const STEPSchema_SurfaceCurve* SurfaceCurveOf(const STEPSchema_OrientedEdge& use)
{
    // Looks at the edge's own geometry, not at its carrier, because the carrier may be a basis
    // curve that has lost the associated p-curves.
    const auto* edge = STEPSchema_As<STEPSchema_EdgeCurve>(use.edge_element);
    return edge ? STEPSchema_Partial<STEPSchema_SurfaceCurve>(edge->edge_geometry) : nullptr;
}

//! A seam lists two p-curves on one surface: the forward use takes the first, the reversed use the last.
STEPSchema_Pcurve* FindPCurve(const STEPSchema_OrientedEdge& use, const STEPSchema_SurfaceCurve& curve,
                              const STEPSchema_FaceSurface& face)
{
    STEPSchema_Pcurve* found = nullptr;
    for (const auto& member : curve.associated_geometry) {
        auto* pcurve = STEPSchema_As<STEPSchema_Pcurve>(member);
        // With matches A and B, a forward use stops accepting after A, while a reversed use lets B
        // replace it. A single match serves both uses.
        if (pcurve && pcurve->basis_surface == face.face_geometry && !(found && use.orientation))
            found = pcurve;
    }
    return found;
}

bool PassesThrough(const BaseGGeom_PCurve& pcurve, const gp_Pnt& start, const gp_Pnt& end, double tolerance)
{
    // Most p-curves end at the vertices, which is cheaper to see than to set up a projection.
    if (const auto* bounded = dynamic_cast<const Geom2d_BoundedCurve*>(pcurve.Curve().get())) {
        // Distances are taken in model space, so one tolerance holds however the surface is
        // parametrized.
        const auto meets = [&](const gp_Pnt2d& uv, const gp_Pnt& point) {
            return pcurve.Surface()->Value(uv.X(), uv.Y()).Distance(point) <= tolerance;
        };
        if (meets(bounded->StartPoint(), start) && meets(bounded->EndPoint(), end))
            return true;
    }

    // Also reached by a p-curve that runs from end to start, since the test above pairs the ends
    // in order. Here just the distances count, not the order of the points along the curve.
    const Algo_CurveOnSurfaceAdaptor onSurface(pcurve.Curve(), pcurve.Surface());
    double parameter = 0.0;
    return AlgoProject_PointOnCurve::Perform(onSurface, start, tolerance, parameter) <= tolerance &&
           AlgoProject_PointOnCurve::Perform(onSurface, end, tolerance, parameter) <= tolerance;
}

bool MeetsVertices(const BaseGGeom_PCurve& pcurve, const TopoDS_Edge& edge, double tolerance)
{
    // A straight p-curve skips the distance test, which leaves the decision to
    // Algo_Edge::AddPCurve.
    if (pcurve.Curve()->IsKind(STANDARD_TYPE(Geom2d_Line)))
        return true;
    // Orientation is not cumulated, so first is the FORWARD vertex even when the edge itself is
    // reversed.
    TopoDS_Vertex first, last;
    TopExp::Vertices(edge, first, last);
    return PassesThrough(pcurve, BRep_Tool::Pnt(first), BRep_Tool::Pnt(last), tolerance);
}

void AddPCurves(const STEPG_Ref<STEPSchema_OrientedEdge>& entity, const TopoDS_Edge& edge, Base_GDriverContext& context)
{
    const STEPSchema_SurfaceCurve* curve = SurfaceCurveOf(*entity);
    const auto* face = curve ? dynamic_cast<const STEPGTopo_FaceSurfaceDriverContext*>(&context) : nullptr;
    if (!face)
        return;

    Base_GeneratorV2& generator = context.Generator();
    const auto pcurve =
        STEPG_Helper::PasteEntity<BaseGGeom_PCurve>(generator, FindPCurve(*entity, *curve, face->Face()));
    // No p-curve for this face is no failure; the edge simply goes without.
    if (!pcurve)
        return;

    // The distance test comes first, so a p-curve that misses the vertices never reaches the edge.
    // A failure is reported, yet the caller still returns the edge.
    if (!MeetsVertices(*pcurve, edge, STEPG_GeneratorContext::Of(generator).uncertainty) ||
        !Algo_Edge::AddPCurve(edge, pcurve->Take(), face->Surface()))
        Fail(context, entity, "Failed to add PCurve");
}

} // namespace

void STEPGTopo_VertexPointDriver::Convert(const STEPG_Ref<STEPSchema_VertexPoint>& entity, STEPG_Result& result,
                                          Base_GDriverContext& context)
{
    if (!entity->vertex_geometry)
        return Fail(context, entity, kInvalidData);
    const auto* point = STEPSchema_As<STEPSchema_CartesianPoint>(entity->vertex_geometry);
    if (!point)
        return Fail(context, entity, "Unsupported point type");
    gp_Pnt position;
    if (!STEPGGeom_Helper::ConvertPoint(*point, position, context.Generator().UnitCoef()))
        return Fail(context, entity, kInvalidData);

    TopoDS_Vertex vertex;
    BRep_Builder().MakeVertex(vertex, position, Precision::Confusion());
    result = STEPGTopo_Helper::MakeResult(vertex);
}

void STEPGTopo_EdgeCurveDriver::Convert(const STEPG_Ref<STEPSchema_EdgeCurve>& entity, STEPG_Result& result,
                                        Base_GDriverContext& context)
{
    if (!entity->edge_geometry || !entity->edge_start || !entity->edge_end)
        return Fail(context, entity, kInvalidData);

    Base_GeneratorV2& generator = context.Generator();
    const Carrier carrier = CarrierOf(*entity);
    // Keeps the converted geometry alive for the two raw pointers below, of which at most one is
    // expected to be set.
    const STEPG_Result geometry = STEPG_Helper::PasteEntity(generator, carrier.curve);
    const auto* curve = dynamic_cast<const BaseGGeom_Curve*>(geometry.get());
    const auto* pcurve = dynamic_cast<const BaseGGeom_PCurve*>(geometry.get());
    if (!curve && !(pcurve && pcurve->Surface()))
        return Fail(context, entity, "Failed to translate edge geometry");
    if (curve && IsExtremelySmall(curve->Curve()))
        return Fail(context, entity, "Extremely small edge");

    std::array<TopoDS_Vertex, 2> vertices;
    for (int i = 0; i < 2; ++i) {
        const TopoDS_Shape vertex =
            STEPGTopo_Helper::PasteShape(generator, i == 0 ? entity->edge_start : entity->edge_end);
        if (vertex.IsNull())
            return STEPG_Helper::AddFailMessageText(
                generator, entity, Base_GeneratorV2::tr("Failed to translate vertex %d").Arg(i + 1).Get());
        // Stored in the edge's order, start then end, even if the curve runs the other way; the
        // reversal flag given to MakeEdge accounts for that.
        vertices[i] = TopoDS::Vertex(vertex);
    }

    // An edge may be given by its p-curve alone, which then also bounds it on its surface.
    const TopoDS_Edge edge = curve
                                 ? Algo_Edge::MakeEdge(curve->Take(), vertices, !carrier.sameSense)
                                 : Algo_Edge::MakeEdge(pcurve->Take(), pcurve->Surface(), vertices, !carrier.sameSense);
    if (edge.IsNull())
        return Fail(context, entity, "Failed to project vertices on curve");
    result = STEPGTopo_Helper::MakeResult(edge);
}

bool STEPGTopo_EdgeCurveDriver::IsPointLike(const STEPSchema_EdgeCurve& edge, Base_GeneratorV2& generator)
{
    STEPSchema_Curve* carrier = CarrierOf(edge).curve;
    const auto* holder = STEPSchema_As<STEPSchema_SurfaceCurve>(carrier);
    // A circle is judged by its radius, as IsExtremelySmall gives false for unbounded curves. With
    // a unit coefficient of 0.001, a radius of 0.0005 becomes 5e-7 and counts as a point.
    if (const auto* circle = STEPSchema_As<STEPSchema_Circle>(holder ? holder->curve_3d.get() : carrier))
        return std::abs(circle->radius) * generator.UnitCoef() < kMinLength;

    const auto curve = STEPG_Helper::PasteEntity<BaseGGeom_Curve>(generator, carrier);
    // A carrier that gives no 3D curve is not point-like.
    return curve && IsExtremelySmall(curve->Curve());
}

TopoDS_Shape STEPGTopo_EdgeCurveDriver::MakeChord(const STEPSchema_EdgeCurve& edge, Base_GeneratorV2& generator)
{
    const auto* holder = STEPSchema_As<STEPSchema_SurfaceCurve>(CarrierOf(edge).curve);
    if (!STEPSchema_As<STEPSchema_Line>(holder ? holder->curve_3d.get() : CarrierOf(edge).curve))
        return {};
    const TopoDS_Shape start = STEPGTopo_Helper::PasteShape(generator, edge.edge_start);
    const TopoDS_Shape end = STEPGTopo_Helper::PasteShape(generator, edge.edge_end);
    if (start.IsNull() || end.IsNull())
        return {};
    const gp_Pnt from = BRep_Tool::Pnt(TopoDS::Vertex(start));
    const gp_Pnt to = BRep_Tool::Pnt(TopoDS::Vertex(end));
    // Coinciding vertices give no direction, and constructing the line from a zero vector would
    // throw.
    if (from.Distance(to) < kMinLength)
        return {};

    const BRep_Builder builder;
    TopoDS_Edge chord;
    builder.MakeEdge(chord, new Geom_Line(from, gp_Vec(from, to)), Precision::Confusion());
    // The line's direction is normalized, so its parameter is a length: vertices at (0,0,0) and
    // (3,4,0) give the range 0 to 5.
    builder.Range(chord, 0.0, from.Distance(to));
    // Oriented() returns copies, so the vertices shared with neighbouring edges keep their
    // orientation. FORWARD marks the start of the range, REVERSED its end.
    Algo_Shape::Add(chord, start.Oriented(TopAbs_FORWARD));
    Algo_Shape::Add(chord, end.Oriented(TopAbs_REVERSED));
    return chord;
}

void STEPGTopo_OrientedEdgeDriver::Convert(const STEPG_Ref<STEPSchema_OrientedEdge>& entity, STEPG_Result& result,
                                           Base_GDriverContext& context)
{
    if (!entity->edge_element)
        return Fail(context, entity, kInvalidData);

    const TopoDS_Shape edge = STEPGTopo_Helper::PasteShape(context.Generator(), entity->edge_element);
    if (edge.IsNull())
        return Fail(context, entity, "Failed to translate edge element");

    // The edge passed on shares its underlying shape with the one wrapped below, so the p-curve
    // shows up in the result.
    if (STEPG_GeneratorContext::Of(context.Generator()).parameters->ReadPCurves)
        AddPCurves(entity, TopoDS::Edge(edge), context);
    result = STEPGTopo_Helper::MakeResult(edge, entity->orientation);
}

void STEPGTopo_VertexLoopDriver::Convert(const STEPG_Ref<STEPSchema_VertexLoop>& entity, STEPG_Result& result,
                                         Base_GDriverContext& context)
{
    const TopoDS_Shape vertex = STEPGTopo_Helper::PasteShape(context.Generator(), entity->loop_vertex);
    if (vertex.IsNull())
        return Fail(context, entity, "Failed to translate vertex");

    const BRep_Builder builder;
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    // The builder does not work out closure itself, so the flag is set by hand.
    wire.Closed(true);
    builder.Add(wire, STEPGTopo_Helper::MakePointEdge(vertex));
    result = STEPGTopo_Helper::MakeResult(wire);
}

} // namespace orvek::internal
