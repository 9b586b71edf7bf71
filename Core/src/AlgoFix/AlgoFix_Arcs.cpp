#include <AlgoFix/AlgoFix_Arcs.hpp>

#include <AlgoFix/AlgoFix_Topology.hpp>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace orvek::internal {
namespace {

//! The curve itself where it is periodic; a periodic copy of a spline that closes, which has the same parameter; else
//! null.
Handle(Geom_Curve) Periodic(const Handle(Geom_Curve) & curve)
{
    if (curve->IsKind(STANDARD_TYPE(Geom_TrimmedCurve)))
        return {};
    if (curve->IsPeriodic())
        return curve;
    const auto spline = Handle(Geom_BSplineCurve)::DownCast(curve);
    if (!spline || !spline->IsClosed())
        return {};
    const auto copy = Handle(Geom_BSplineCurve)::DownCast(spline->Copy());
    try {
        copy->SetPeriodic();
    } catch (const Standard_Failure&) {
        return {};
    }
    return copy.get();
}

//! The vertices change places, and the range runs from the last to the first, one period on. False for a curve that
//! does not close, or is cut to a piece of its period.
bool TakeOtherArc(const TopoDS_Edge& edge)
{
    TopLoc_Location location;
    double first = 0.0;
    double last = 0.0;
    const Handle(Geom_Curve) given = BRep_Tool::Curve(edge, location, first, last);
    const Handle(Geom_Curve) curve = given ? Periodic(given) : nullptr;
    if (!curve)
        return false;
    if (curve != given)
        BRep_Builder().UpdateEdge(edge, curve, location, BRep_Tool::Tolerance(edge));

    AlgoFix_Shapes vertices = AlgoFix_Topology::Children(edge);
    for (TopoDS_Shape& vertex : vertices)
        vertex.Reverse();
    AlgoFix_Topology::SetChildren(edge, vertices);

    const double period = curve->Period();
    const double start = last - period * std::floor((last - curve->FirstParameter()) / period);
    BRep_Builder().Range(edge, start, start + period - (last - first));
    return true;
}

} // namespace

std::vector<std::size_t> AlgoFix_TakeOtherArcs(const std::vector<TopoDS_Face>& faces,
                                               const std::vector<AlgoFix_FacePlan>& plans)
{
    struct Count
    {
        int turned = 0;
        int uses = 0;
        bool isSure = false;
    };
    std::unordered_map<const TopoDS_TShape*, Count> counts;
    for (const AlgoFix_FacePlan& plan : plans)
        for (const AlgoFix_TurnedArc& arc : plan.turnedArcs) {
            Count& count = counts[arc.edge.TShape().get()];
            ++count.turned;
            count.isSure = count.isSure || arc.isSure;
        }
    if (counts.empty())
        return {};

    std::vector<std::pair<std::size_t, TopoDS_Edge>> uses;
    for (std::size_t i = 0; i < faces.size(); ++i)
        for (TopExp_Explorer explorer(faces[i], TopAbs_EDGE); explorer.More(); explorer.Next())
            if (const auto found = counts.find(explorer.Current().TShape().get()); found != counts.end()) {
                ++found->second.uses;
                uses.emplace_back(i, TopoDS::Edge(explorer.Current().Oriented(TopAbs_FORWARD)));
            }

    // A single use whose loop could as well have been closed by turning other coedges tells nothing.
    const auto isOtherArc = [&](const TopoDS_Edge& edge) {
        const Count& count = counts[edge.TShape().get()];
        return count.turned == count.uses && (count.isSure || count.uses > 1);
    };
    std::unordered_map<const TopoDS_TShape*, bool> taken;
    std::vector<std::size_t> changed;
    for (const auto& [face, edge] : uses) {
        if (!isOtherArc(edge))
            continue;
        const auto [place, isNew] = taken.try_emplace(edge.TShape().get());
        if (isNew)
            place->second = TakeOtherArc(edge);
        if (place->second && (changed.empty() || changed.back() != face))
            changed.push_back(face);
    }
    return changed;
}

} // namespace orvek::internal
