/*
 * Writes vertices, edges and wires as vertex points, edge curves and face bounds. A wire puts its
 * edges in order and pastes each one; an edge converts its curve first and then pastes its two
 * vertices. Uses of an edge can share one entity, so same_sense links the two drivers: the edge
 * driver sets it, and the wire driver compares each use with it.
 */
#include <Algo/Algo_Curve.hpp>
#include <STEPWG/STEPWG_Drivers.hpp>
#include <STEPWG/STEPWG_Helper.hpp>
#include <STEPWGGeom/STEPWGGeom_FaceGeometry.hpp>
#include <STEPWGTopo/STEPWGTopo_GeneratorHelper.hpp>
#include <STEPWGTopo/STEPWGTopo_WireOrder.hpp>

#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

namespace orvek::internal {
namespace {

boost::intrusive_ptr<STEPSchema_Curve> ConvertCurve(const TopoDS_Edge& edge, Base_GeneratorV2& generator)
{
    if (BRep_Tool::Degenerated(edge))
        return STEPWG_Helper::AddFailMessage(generator, edge, "Degenerated edge skipped");

    double first = 0.0, last = 0.0;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    if (!curve)
        return STEPWG_Helper::AddFailMessage(generator, edge, "Edge does not have 3D curve");

    // Preprocessing may replace the curve and its range together, so it has to come before
    // EdgeCurve, which needs a range that fits its curve. Having no equivalent is no failure: the
    // curve goes out unchanged, with a warning.
    if (Algo_Curve::PreprocessCurve(curve, first, last))
        generator.AddMessage(edge, Message_Info, "Curve has been preprocessed");
    if (const auto equivalent = STEPWGGeom_FaceGeometry::EdgeCurve(edge, curve, first, last))
        curve = equivalent;
    else
        generator.AddMessage(edge, Message_Warning, "Curve written as it is, which no advanced face may be bounded by");

    if (auto entity = STEPWG_Helper::Paste(generator, curve))
        return entity;
    return STEPWG_Helper::AddFailMessage(generator, edge, "Failed to convert 3D curve");
}

//! A loop has no place for an edge with the face on both sides of it, or on neither.
void ReportInternalEdges(const TopoDS_Wire& wire, Base_GeneratorV2& generator)
{
    // TopAbs_Orientation runs FORWARD, REVERSED, INTERNAL, EXTERNAL, so the comparison picks the
    // last two.
    for (TopoDS_Iterator edges(wire); edges.More(); edges.Next())
        if (edges.Value().Orientation() > TopAbs_REVERSED)
            generator.AddMessage(edges.Value(), Message_Warning, "Internal or external edge skipped");
}

} // namespace

template <>
STEPWG_DriverResult STEPWG_ShapeDriver<TopoDS_Vertex>::Convert(const TopoDS_Vertex& vertex,
                                                               Base_GDriverContext& context)
{
    Base_GeneratorV2& generator = context.Generator();
    auto entity = STEPSchema_VertexPoint::Create();
    entity->vertex_geometry = STEPWG_Helper::CreateCartesianPoint(BRep_Tool::Pnt(vertex).XYZ(), generator.UnitCoef());
    STEPWGTopo_GeneratorHelper::TransferSubshapeAttributes(vertex, entity, generator);
    return entity;
}

//! The entity runs the way the edge does when it is first met; every use states its own sense against that.
template <>
STEPWG_DriverResult STEPWG_ShapeDriver<TopoDS_Edge>::Convert(const TopoDS_Edge& edge, Base_GDriverContext& context)
{
    Base_GeneratorV2& generator = context.Generator();
    auto entity = STEPSchema_EdgeCurve::Create();
    entity->edge_geometry = ConvertCurve(edge, generator);
    if (!entity->edge_geometry)
        return nullptr;

    TopoDS_Vertex start, end;
    // The vertices come in the order of the curve, whatever the edge's orientation. A reversed
    // edge runs against its curve, so with a curve from A to B the entity goes from B to A and
    // same_sense is false.
    TopExp::Vertices(edge, start, end, false);
    entity->same_sense = edge.Orientation() != TopAbs_REVERSED;
    if (!entity->same_sense)
        std::swap(start, end);

    entity->edge_start = STEPWG_Helper::Paste<STEPSchema_Vertex>(context, start);
    if (!entity->edge_start)
        return STEPWG_Helper::AddFailMessage(generator, edge, "Failed to translate vertex %d", 1);

    entity->edge_end = STEPWG_Helper::Paste<STEPSchema_Vertex>(context, end);
    if (!entity->edge_end)
        return STEPWG_Helper::AddFailMessage(generator, edge, "Failed to translate vertex %d", 2);

    STEPWGTopo_GeneratorHelper::TransferSubshapeAttributes(edge, entity, generator);
    return entity;
}

template <>
STEPWG_DriverResult STEPWG_ShapeDriver<TopoDS_Wire>::Convert(const TopoDS_Wire& wire, Base_GDriverContext& context)
{
    Base_GeneratorV2& generator = context.Generator();
    const auto* faceContext = dynamic_cast<const STEPWGTopo_FaceDriverContext*>(&context);
    const auto edges = STEPWGTopo_WireOrder::Edges(wire, faceContext ? faceContext->face : TopoDS_Face());
    // Fewer edges than children means that some were left out, and only then is the wire searched
    // for the ones to report.
    if (std::ssize(edges) < wire.NbChildren())
        ReportInternalEdges(wire, generator);

    auto loop = STEPSchema_EdgeLoop::Create();
    loop->edge_list.reserve(edges.size());
    for (const TopoDS_Edge& edge : edges) {
        // One failed edge does not lose the loop. A degenerated edge gives null too, as it has no
        // curve to write.
        const auto edgeCurve = STEPWG_Helper::Paste<STEPSchema_EdgeCurve>(context, edge);
        if (!edgeCurve)
            continue;
        auto use = STEPSchema_OrientedEdge::Create();
        use->edge_element = edgeCurve;
        // True when this use runs the way the entity does: if the entity was made from a reversed
        // edge, same_sense is false, so a reversed use gives true and a forward one false.
        use->orientation = (edge.Orientation() == TopAbs_FORWARD) == edgeCurve->same_sense;
        loop->edge_list.push_back(std::move(use));
    }
    if (loop->edge_list.empty())
        return STEPWG_Helper::AddFailMessage(generator, wire, "No edges converted");

    auto bound = STEPSchema_FaceBound::Create();
    bound->bound = loop;
    // The senses are settled edge by edge above, so the bound does not turn the loop again.
    bound->orientation = true;
    STEPWGTopo_GeneratorHelper::TransferSubshapeAttributes(wire, bound, generator);
    return bound;
}

} // namespace orvek::internal
