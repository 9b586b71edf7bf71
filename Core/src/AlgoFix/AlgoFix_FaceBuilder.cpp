#include <AlgoFix/AlgoFix_FaceBuilder.hpp>

#include <AlgoFix/AlgoFix_Deviation.hpp>
#include <AlgoFix/AlgoFix_Limits.hpp>
#include <AlgoFix/AlgoFix_PCurve.hpp>

#include <BRepCheck_Wire.hxx>
#include <BRep_Builder.hxx>
#include <BRep_CurveOnClosedSurface.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Precision.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

namespace orvek::internal {
namespace {

using namespace AlgoFix_Topology;
using Kind = AlgoFix_Coedge::Kind;

//! Deviations are sampled, so the true ones are a little greater.
constexpr double kMargin = 1.1;

//! Below this, a recorded deviation widens nothing that matters, and is not worth measuring again.
constexpr double kNegligibleDeviation = AlgoFix_Limits::kFinestPrecision;

BRep_TEdge& Data(const TopoDS_Shape& edge)
{
    return static_cast<BRep_TEdge&>(*edge.TShape());
}

void Widen(const TopoDS_Vertex& vertex, double tolerance)
{
    static_cast<BRep_TVertex&>(*vertex.TShape()).UpdateTolerance(tolerance);
}

//! Gives a seam or pole edge its vertices, which are final only now that all edges are cut.
void CompleteNewEdge(AlgoFix_Coedge& coedge, const Geom_Surface& surface)
{
    const BRep_Builder builder;
    if (coedge.kind == Kind::Pole) {
        builder.MakeEdge(coedge.edge);
        builder.Degenerated(coedge.edge, true);
        for (const double fraction : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            const gp_Pnt2d uv = coedge.pcurve->Value(coedge.Parameter(fraction));
            const double distance = surface.Value(uv.X(), uv.Y()).Distance(BRep_Tool::Pnt(coedge.ends[0].vertex));
            coedge.deviation = std::max(coedge.deviation, distance);
        }
    } else {
        for (AlgoFix_Coedge::End& end : coedge.ends)
            end.gap = BRep_Tool::Pnt(end.vertex).Distance(coedge.curve->Value(end.parameter));
    }
    SetChildren(coedge.edge,
                {coedge.ends[0].vertex.Oriented(TopAbs_FORWARD), coedge.ends[1].vertex.Oriented(TopAbs_REVERSED)});
}

void AttachPCurve(const AlgoFix_Coedge& coedge, const Handle(Geom_Surface) & surface)
{
    const Handle(Geom2d_Curve) pcurve = AlgoFix_ShiftedPCurve(coedge);

    // Faces are built one after the other, so a seam's first p-curve is the last in the list when its second comes.
    BRep_ListOfCurveRepresentation& curves = Data(coedge.edge).ChangeCurves();
    const bool isSecond = !curves.IsEmpty() && curves.Last()->IsCurveOnSurface(surface, {});
    Handle(BRep_CurveOnSurface) attached;
    if (isSecond) {
        const Handle(Geom2d_Curve) other = curves.Last()->PCurve();
        attached = new BRep_CurveOnClosedSurface(coedge.reversed ? other : pcurve, coedge.reversed ? pcurve : other,
                                                 surface, {}, GeomAbs_C0);
        curves.Last() = attached;
    } else {
        attached = new BRep_CurveOnSurface(pcurve, surface, {});
        curves.Append(attached);
    }
    attached->SetRange(coedge.ends[0].parameter, coedge.ends[1].parameter);
}

//! Where the face sees the end of the coedge: the image of its p-curve there, or on a plane the shadow of its curve;
//! nothing where it has neither.
std::optional<gp_Pnt> ImageOfEnd(const AlgoFix_Coedge& coedge, const AlgoFix_Coedge::End& end,
                                 const Handle(Geom_Surface) & surface)
{
    if (coedge.pcurve) {
        const gp_XY uv = coedge.pcurve->Value(end.parameter).XY() + coedge.shift;
        return surface->Value(uv.X(), uv.Y());
    }
    const GeomAdaptor_Surface adaptor(surface);
    if (adaptor.GetType() != GeomAbs_Plane)
        return {};
    const gp_Pln plane = adaptor.Plane();
    const gp_Pnt point = coedge.curve->Value(end.parameter);
    const gp_XYZ normal = plane.Axis().Direction().XYZ();
    return point.XYZ() - normal * normal.Dot(point.XYZ() - plane.Location().XYZ());
}

//! How far the vertex must reach to take in both ends that the edge has there. Their distance is measured: the bound
//! of gap and deviation added up can be twice as wide, where the curve misses the vertex in the direction in which
//! it also misses the surface.
double EndReach(const AlgoFix_Coedge& coedge, const AlgoFix_Coedge::End& end, const Handle(Geom_Surface) & surface)
{
    // The p-curve of a pole edge runs along all of it, so its vertex must take in the whole deviation.
    if (coedge.kind == Kind::Pole || !coedge.curve)
        return end.gap + coedge.deviation;
    const std::optional<gp_Pnt> image = ImageOfEnd(coedge, end, surface);
    if (!image)
        return end.gap + coedge.deviation;
    return std::max(end.gap, BRep_Tool::Pnt(end.vertex).Distance(*image));
}

void FinishEdge(AlgoFix_Coedge& coedge, const Handle(Geom_Surface) & surface)
{
    if (coedge.kind != Kind::Given)
        CompleteNewEdge(coedge, *surface);
    if (coedge.pcurve)
        AttachPCurve(coedge, surface);

    BRep_TEdge& edge = Data(coedge.edge);
    edge.SameRange(true);
    edge.SameParameter(true);
    edge.UpdateTolerance(kMargin * coedge.deviation);
    for (const AlgoFix_Coedge::End& end : coedge.ends)
        Widen(end.vertex, std::max(edge.Tolerance(), kMargin * EndReach(coedge, end, surface)));
}

//! Either way, since the shell may use the face reversed.
bool CanBeFollowed(const TopoDS_Wire& wire, const TopoDS_Face& face)
{
    return BRepCheck_Wire(wire).Closed2d(face) == BRepCheck_NoError &&
           BRepCheck_Wire(TopoDS::Wire(wire.Reversed())).Closed2d(TopoDS::Face(face.Reversed())) == BRepCheck_NoError;
}

//! Where a wire passes a vertex twice, Open CASCADE finds the way on by comparing the gap in the parameter plane with
//! the vertex tolerance, converted at a rate that can be far too cautious. Raises the tolerance until it succeeds.
void CoverParameterGaps(const AlgoFix_Loop& loop, const TopoDS_Wire& wire, const TopoDS_Face& face)
{
    constexpr int kMaxDoublings = 9;
    if (loop.coedges.empty() || !loop.coedges.front().pcurve || !loop.RepeatsVertex())
        return;

    const auto place = [](const AlgoFix_Coedge& coedge, const AlgoFix_Coedge::End& end) {
        return coedge.pcurve->Value(end.parameter).XY() + coedge.shift;
    };
    double widest = 1e-10;
    BRep_TVertex* vertex = nullptr;
    const AlgoFix_Coedge* previous = &loop.coedges.back();
    for (const AlgoFix_Coedge& coedge : loop.coedges) {
        const double gap = (place(coedge, coedge.Entry()) - place(*previous, previous->Exit())).Modulus();
        if (gap > widest) {
            widest = gap;
            vertex = static_cast<BRep_TVertex*>(coedge.Entry().vertex.TShape().get());
        }
        previous = &coedge;
    }
    if (!vertex)
        return;

    const double original = vertex->Tolerance();
    for (int doubling = 0; !CanBeFollowed(wire, face); ++doubling) {
        if (doubling == kMaxDoublings)
            return vertex->Tolerance(original);
        vertex->Tolerance(2.0 * vertex->Tolerance());
    }
}

//! Keeps the wires of the input wherever a loop is exactly one of them, and records what became of the others.
class WireMaker
{
public:
    explicit WireMaker(const TopoDS_Face& face) : myOriginals(Children(face)), mySuccessors(myOriginals.size()) {}

    TopoDS_Shape Make(const AlgoFix_Loop& loop)
    {
        AlgoFix_Shapes edges;
        edges.reserve(loop.coedges.size());
        for (const AlgoFix_Coedge& coedge : loop.coedges)
            edges.push_back(coedge.edge.Oriented(coedge.reversed ? TopAbs_REVERSED : TopAbs_FORWARD));

        const int source = loop.coedges.front().wire;
        TopoDS_Shape wire = source < 0 ? TopoDS_Shape() : myOriginals[static_cast<std::size_t>(source)];
        if (wire.IsNull() || !Lists(wire, edges)) {
            TopoDS_Wire fresh;
            BRep_Builder().MakeWire(fresh);
            SetChildren(fresh, edges);
            wire = fresh;
        }
        wire.Closed(true);

        for (const AlgoFix_Coedge& coedge : loop.coedges) {
            if (coedge.wire < 0)
                continue;
            AlgoFix_Shapes& successors = mySuccessors[static_cast<std::size_t>(coedge.wire)];
            if (successors.empty() || !successors.back().IsSame(wire))
                successors.push_back(wire);
        }
        return wire;
    }

    void RecordIn(BRepTools_ReShape& history) const
    {
        for (std::size_t i = 0; i < myOriginals.size(); ++i)
            Record(history, myOriginals[i], mySuccessors[i]);
    }

private:
    static bool Lists(const TopoDS_Shape& wire, const AlgoFix_Shapes& edges)
    {
        if (static_cast<std::size_t>(wire.NbChildren()) != edges.size())
            return false;
        const bool backwards = wire.Orientation() == TopAbs_REVERSED;
        std::size_t index = 0;
        for (TopoDS_Iterator edge(wire); edge.More(); edge.Next(), ++index)
            if (edge.Value() != edges[backwards ? edges.size() - 1 - index : index])
                return false;
        return true;
    }

    AlgoFix_Shapes myOriginals;
    std::vector<AlgoFix_Shapes> mySuccessors;
};

} // namespace

void AlgoFix_ClearPCurves(const TopoDS_Face& face)
{
    for (TopoDS_Iterator wire(face, false, false); wire.More(); wire.Next())
        for (TopoDS_Iterator edge(wire.Value(), false, false); edge.More(); edge.Next()) {
            BRep_ListOfCurveRepresentation& curves = Data(edge.Value()).ChangeCurves();
            for (BRep_ListIteratorOfListOfCurveRepresentation curve(curves); curve.More();)
                curve.Value()->IsCurveOnSurface() ? curves.Remove(curve) : curve.Next();
        }
}

void AlgoFix_MeasureDeviations(AlgoFix_FacePlan& plan)
{
    if (plan.regions.empty())
        return;
    const GeomAdaptor_Surface surface(plan.surface);
    for (AlgoFix_Region& region : plan.regions)
        for (AlgoFix_Loop& loop : region)
            for (AlgoFix_Coedge& coedge : loop.coedges)
                if (coedge.pcurve && coedge.kind != Kind::Pole && coedge.deviation > kNegligibleDeviation)
                    coedge.deviation = AlgoFix_Deviation(
                        GeomAdaptor_Curve(coedge.curve, coedge.ends[0].parameter, coedge.ends[1].parameter),
                        *AlgoFix_ShiftedPCurve(coedge), surface);
}

bool AlgoFix_NeedsFarTolerance(const AlgoFix_FacePlan& plan, double tolerance)
{
    // The repair fits no closer than the finest precision, however exact the file claims to be.
    const double farthest = AlgoFix_Limits::kFarPastUncertainty * std::max(tolerance, AlgoFix_Limits::kFinestPrecision);
    if (plan.outcome != AlgoFix_FacePlan::Outcome::Planned)
        return false;
    for (const AlgoFix_VertexTolerance& corner : plan.vertexTolerances)
        if (corner.tolerance > farthest)
            return true;
    for (const AlgoFix_Region& region : plan.regions)
        for (const AlgoFix_Loop& loop : region)
            for (const AlgoFix_Coedge& coedge : loop.coedges)
                if (coedge.kind != Kind::Pole && coedge.deviation - coedge.distance > farthest)
                    return true;
    return false;
}

AlgoFix_Tolerances AlgoFix_PresentTolerances(const AlgoFix_FacePlan& plan)
{
    AlgoFix_Tolerances tolerances;
    std::unordered_set<const TopoDS_TShape*> seen;
    const auto add = [&](const TopoDS_Shape& shape, double tolerance) {
        if (seen.insert(shape.TShape().get()).second)
            tolerances.emplace_back(shape, tolerance);
    };
    for (const AlgoFix_Region& region : plan.regions)
        for (const AlgoFix_Loop& loop : region)
            for (const AlgoFix_Coedge& coedge : loop.coedges) {
                // Seams and pole edges are made for this face alone.
                if (coedge.kind != Kind::Given)
                    continue;
                add(coedge.edge, BRep_Tool::Tolerance(coedge.edge));
                for (const AlgoFix_Coedge::End& end : coedge.ends)
                    add(end.vertex, BRep_Tool::Tolerance(end.vertex));
            }
    return tolerances;
}

AlgoFix_Shapes AlgoFix_BuildFaces(const TopoDS_Face& face, AlgoFix_FacePlan& plan, BRepTools_ReShape& history)
{
    auto& data = static_cast<BRep_TFace&>(*face.TShape());
    data.Surface(plan.surface);
    data.NaturalRestriction(false);

    for (const auto& [vertex, tolerance] : plan.vertexTolerances)
        Widen(vertex, tolerance);

    WireMaker wireMaker(face);
    AlgoFix_Shapes faces;
    for (AlgoFix_Region& region : plan.regions) {
        AlgoFix_Shapes wires;
        for (AlgoFix_Loop& loop : region) {
            if (loop.coedges.empty())
                continue;
            for (AlgoFix_Coedge& coedge : loop.coedges)
                FinishEdge(coedge, plan.surface);
            wires.push_back(wireMaker.Make(loop));
        }
        faces.push_back(faces.empty() ? TopoDS_Shape(face) : face.EmptyCopied());
        SetChildren(faces.back(), wires);
        if (!wires.empty() && !plan.isUnsound && !plan.hasStrayEdge)
            CoverParameterGaps(region.front(), TopoDS::Wire(wires.front()), TopoDS::Face(faces.back()));
    }
    wireMaker.RecordIn(history);
    Record(history, face, faces);
    return faces;
}

} // namespace orvek::internal
