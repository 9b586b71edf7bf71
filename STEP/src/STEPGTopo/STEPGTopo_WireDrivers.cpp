#include <STEPGTopo/STEPGTopo_WireDrivers.hpp>

#include <Algo/Algo_Edge.hpp>
#include <BaseGGeom/BaseGGeom_PCurve.hpp>
#include <STEPGTopo/STEPGTopo_EdgeDrivers.hpp>
#include <STEPGTopo/STEPGTopo_Helper.hpp>

#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Wire.hxx>
#include <TopTools_MapOfOrientedShape.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>

namespace orvek::internal {
namespace {

TopoDS_Wire MakeWire()
{
    TopoDS_Wire wire;
    TopoDS_Builder().MakeWire(wire);
    return wire;
}

//! An edge without extent, which some systems put at a pole or leave at a corner, must not cost its faces.
TopoDS_Shape PasteEdgeOrPoint(const STEPG_Ref<STEPSchema_OrientedEdge>& use, Base_GDriverContext& context)
{
    const TopoDS_Shape shape = STEPGTopo_Helper::PasteWithContext(context, use);
    const auto* edge = shape.IsNull() && use ? STEPSchema_As<STEPSchema_EdgeCurve>(use->edge_element) : nullptr;
    if (!edge || !STEPGTopo_EdgeCurveDriver::IsPointLike(*edge, context.Generator()))
        return shape;

    const TopoDS_Shape vertex = STEPGTopo_Helper::PasteShape(context.Generator(), edge->edge_start);
    return vertex.IsNull() ? vertex : STEPGTopo_Helper::MakePointEdge(vertex);
}

//! The edges of a segment's shape in the order in which the segment runs through them.
std::vector<TopoDS_Shape> EdgesOf(const TopoDS_Shape& segment)
{
    if (segment.ShapeType() == TopAbs_EDGE)
        return {segment};
    std::vector<TopoDS_Shape> edges;
    for (TopoDS_Iterator edge(segment); edge.More(); edge.Next())
        edges.push_back(edge.Value());
    if (segment.Orientation() == TopAbs_REVERSED)
        std::reverse(edges.begin(), edges.end());
    return edges;
}

//! Each edge is added once: curves that each repeat the one before would otherwise double at every level.
bool AddSegments(const STEPSchema_CompositeCurve& curve, TopoDS_Wire& wire, Base_GDriverContext& context)
{
    TopTools_MapOfOrientedShape added;
    for (const auto& segment : curve.segments) {
        const TopoDS_Shape shape = STEPGTopo_Helper::PasteWithContext(context, segment);
        if (shape.IsNull())
            continue;
        for (const TopoDS_Shape& edge : EdgesOf(shape)) {
            if (added.Add(edge))
                Algo_Shape::Add(wire, edge);
        }
    }
    return !added.IsEmpty();
}

bool IsClosed(const STEPSchema_CompositeCurve& curve)
{
    return std::all_of(curve.segments.begin(), curve.segments.end(), [](const auto& segment) {
        return segment && segment->transition != STEPSchema_TransitionCode::DISCONTINUOUS;
    });
}

bool IsGeometry(const STEPSchema_GeometricSetSelect& element)
{
    return STEPSchema_As<STEPSchema_Curve>(element) || STEPSchema_As<STEPSchema_Point>(element) ||
           STEPSchema_As<STEPSchema_Surface>(element);
}

} // namespace

void STEPGTopo_PathDriver::Convert(const STEPG_Ref<STEPSchema_Path>& entity, STEPG_Result& result,
                                   Base_GDriverContext& context)
{
    TopoDS_Wire wire = MakeWire();
    bool isComplete = !entity->edge_list.empty();
    for (const auto& use : entity->edge_list) {
        const TopoDS_Shape edge = PasteEdgeOrPoint(use, context);
        if (edge.IsNull())
            isComplete = false;
        else
            Algo_Shape::Add(wire, edge);
    }
    if (!isComplete)
        return Fail(context, entity, "No edges converted");

    result = STEPGTopo_Helper::MakeResult(wire);
}

void STEPGTopo_CompositeCurveDriver::Convert(const STEPG_Ref<STEPSchema_CompositeCurve>& entity, STEPG_Result& result,
                                             Base_GDriverContext& context)
{
    TopoDS_Wire wire = MakeWire();
    if (STEPSchema_As<STEPSchema_BoundaryCurve>(entity) && !STEPSchema_As<STEPSchema_OuterBoundaryCurve>(entity))
        wire.Reverse();
    if (!AddSegments(*entity, wire, context))
        return Fail(context, entity, "No segments converted");

    ShapeFix_Wire fixer;
    fixer.ClosedWireMode() = IsClosed(*entity);
    fixer.Load(wire);
    fixer.FixReorder();
    fixer.FixConnected(-1.0);
    result = STEPGTopo_Helper::MakeResult(fixer.WireData()->Wire());
}

void STEPGTopo_CompositeCurveSegmentDriver::Convert(const STEPG_Ref<STEPSchema_CompositeCurveSegment>& entity,
                                                    STEPG_Result& result, Base_GDriverContext& context)
{
    if (!entity->parent_curve)
        return Fail(context, entity, kInvalidData);

    const STEPG_Result parent = STEPG_Helper::PasteEntity(context.Generator(), entity->parent_curve);
    const auto* pcurve = dynamic_cast<const BaseGGeom_PCurve*>(parent.get());
    if (!parent || (pcurve && !pcurve->Surface()))
        return Fail(context, entity, "Failed to translate parent curve");

    TopoDS_Shape shape = STEPGTopo_Helper::ShapeFromResult(parent);
    if (TopoDS_Edge edge; pcurve && Algo_Edge::MakeEdge(pcurve->Take(), pcurve->Surface(), edge))
        shape = edge;
    if (shape.IsNull())
        return Fail(context, entity, "The curve is infinite line");

    result = STEPGTopo_Helper::MakeResult(shape, entity->same_sense);
}

void STEPGTopo_ConnectedEdgeSetDriver::Convert(const STEPG_Ref<STEPSchema_ConnectedEdgeSet>& entity,
                                               STEPG_Result& result, Base_GDriverContext& context)
{
    TopoDS_Wire wire = MakeWire();
    if (!STEPGTopo_Helper::AddConverted(entity->ces_edges, wire, context))
        return Fail(context, entity, "No edges converted");

    result = STEPGTopo_Helper::MakeResult(wire);
}

void STEPGTopo_EdgeBasedWireframeModelDriver::Convert(const STEPG_Ref<STEPSchema_EdgeBasedWireframeModel>& entity,
                                                      STEPG_Result& result, Base_GDriverContext& context)
{
    STEPGTopo_Helper::ConvertModel(entity, entity->ebwm_boundary, "No edge sets translated", result, context);
}

void STEPGTopo_GeometricSetDriver::Convert(const STEPG_Ref<STEPSchema_GeometricSet>& entity, STEPG_Result& result,
                                           Base_GDriverContext& context)
{
    TopoDS_Compound compound;
    TopoDS_Builder().MakeCompound(compound);
    STEPGTopo_GeometricSetShape::Members members;
    for (const auto& element : entity->elements) {
        if (!IsGeometry(element))
            continue;
        const TopoDS_Shape shape =
            STEPGTopo_Helper::ShapeFromResult(STEPG_Helper::PasteEntity(context.Generator(), element.Entity()));
        if (shape.IsNull())
            continue;
        Algo_Shape::Add(compound, shape);
        members.emplace_back(STEPSchema_As<STEPSchema_RepresentationItem>(element), shape);
    }
    if (compound.NbChildren() == 0)
        return Fail(context, entity, "No elements translated");

    result = new STEPGTopo_GeometricSetShape(Algo_Shape::TrySimplify(compound), std::move(members));
}

} // namespace orvek::internal
