#include <AlgoFix/AlgoFix_Wires.hpp>

#include <AlgoFix/AlgoFix_Limits.hpp>

#include <AlgoProject/AlgoProject_PointOnCurve.hpp>

#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace orvek::internal {
namespace {

using namespace AlgoFix_Limits;

using Coedges = std::vector<AlgoFix_Coedge>;

bool IsUsable(const gp_Pnt& point)
{
    return point.XYZ().SquareModulus() < kLargestValue * kLargestValue;
}

bool IsPointLike(const Geom_Curve& curve, double first, double last)
{
    constexpr double kShortest = 5e-7;
    const gp_Pnt start = curve.Value(first);
    const auto staysAt = [&](double fraction) {
        return start.Distance(curve.Value(std::lerp(first, last, fraction))) < kShortest;
    };
    return staysAt(0.37) && staysAt(0.71) && staysAt(1.0);
}

//! Completes a coedge that has its edge and curve. False when the edge is damaged.
bool ReadEnds(AlgoFix_Coedge& coedge)
{
    TopExp::Vertices(coedge.edge, coedge.ends[0].vertex, coedge.ends[1].vertex);
    for (AlgoFix_Coedge::End& end : coedge.ends) {
        if (end.vertex.IsNull() || !(std::abs(end.parameter) < kLargestValue))
            return false;
        const gp_Pnt point = BRep_Tool::Pnt(end.vertex);
        end.gap = point.Distance(coedge.curve->Value(end.parameter));
        if (!IsUsable(point) || !(end.gap < kLargestValue))
            return false;
    }
    return coedge.ends[0].parameter < coedge.ends[1].parameter;
}

//! The direction of travel where the coedge leaves (fraction 0) or reaches (fraction 1) its vertex.
gp_Vec Heading(const AlgoFix_Coedge& coedge, double fraction)
{
    gp_Pnt point;
    gp_Vec tangent;
    coedge.curve->D1(coedge.Parameter(fraction), point, tangent);
    return coedge.reversed ? -tangent : tangent;
}

//! Whether the first of two coedges in a row turns back on itself into the second, as far as their ends tell.
bool TurnsBack(const AlgoFix_Coedge& from, const AlgoFix_Coedge& to)
{
    constexpr double kBackCosine = -0.9999;
    const gp_Vec in = Heading(from, 1.0);
    const gp_Vec out = Heading(to, 0.0);
    return in.Dot(out) < kBackCosine * in.Magnitude() * out.Magnitude();
}

//! The fold of two coedges in a row, if the shorter lies along the longer and ends inside it.
std::optional<AlgoFix_Fold> FindFold(const AlgoFix_Coedge& from, const AlgoFix_Coedge& to)
{
    // Within this share of the shorter's length, its far end and middle lie on the longer.
    constexpr double kOffPerLength = 1e-4;
    constexpr double kInside = 1e-5;

    if (from.edge.IsSame(to.edge) || !from.Exit().vertex.IsSame(to.Entry().vertex) || !TurnsBack(from, to))
        return {};
    const gp_Pnt vertex = BRep_Tool::Pnt(to.Entry().vertex);
    const gp_Pnt fromFar = BRep_Tool::Pnt(from.Entry().vertex);
    const gp_Pnt toFar = BRep_Tool::Pnt(to.Exit().vertex);
    const bool isFromLonger = vertex.SquareDistance(fromFar) > vertex.SquareDistance(toFar);

    AlgoFix_Fold fold{isFromLonger ? from : to, isFromLonger ? to : from, to.Entry().vertex};
    if (fold.longer.ends[0].vertex.IsSame(fold.longer.ends[1].vertex))
        return {};
    const AlgoFix_Coedge::End& farEnd = isFromLonger ? to.Exit() : from.Entry();
    const gp_Pnt far = BRep_Tool::Pnt(farEnd.vertex);
    const double widest = std::max({kOffPerLength * vertex.Distance(far), BRep_Tool::Tolerance(farEnd.vertex),
                                    BRep_Tool::Tolerance(fold.longer.edge), BRep_Tool::Tolerance(fold.shorter.edge)});

    const AlgoFix_Coedge& longer = fold.longer;
    const GeomAdaptor_Curve curve(longer.curve, longer.ends[0].parameter, longer.ends[1].parameter);
    const double margin = kInside * (longer.ends[1].parameter - longer.ends[0].parameter);
    double middle = 0.0;
    if (!(AlgoProject_PointOnCurve::Perform(curve, far, 0.0, fold.parameter) <= widest) ||
        !(fold.parameter > longer.ends[0].parameter + margin && fold.parameter < longer.ends[1].parameter - margin) ||
        !(AlgoProject_PointOnCurve::Perform(curve, fold.shorter.curve->Value(fold.shorter.Parameter(0.5)), 0.0,
                                            middle) <= widest))
        return {};
    return fold;
}

//! A fold bounds nothing; what is left of the longer coedge beyond it does.
std::vector<AlgoFix_Fold> FindFolds(const std::vector<AlgoFix_Loop>& loops)
{
    std::vector<AlgoFix_Fold> folds;
    std::unordered_set<const TopoDS_TShape*> folded;
    for (const AlgoFix_Loop& loop : loops) {
        if (loop.coedges.size() < 2)
            continue;
        const AlgoFix_Coedge* previous = &loop.coedges.back();
        for (const AlgoFix_Coedge& coedge : loop.coedges) {
            const auto fold = FindFold(*previous, coedge);
            if (fold && folded.insert(previous->edge.TShape().get()).second &&
                folded.insert(coedge.edge.TShape().get()).second)
                folds.push_back(*fold);
            previous = &coedge;
        }
    }
    return folds;
}

bool IsCycle(const Coedges& coedges)
{
    const AlgoFix_Coedge* previous = &coedges.back();
    for (const AlgoFix_Coedge& coedge : coedges) {
        if (!previous->Exit().vertex.IsSame(coedge.Entry().vertex))
            return false;
        previous = &coedge;
    }
    return true;
}

//! Strings up coedges that come in any order, turning round those that point the wrong way.
class Chainer
{
public:
    explicit Chainer(Coedges& coedges) : myCoedges(coedges), myTaken(coedges.size()), myTurned(coedges.size())
    {
        for (std::size_t i = coedges.size(); i-- > 0;)
            for (const AlgoFix_Coedge::End& end : coedges[i].ends)
                myAtVertex[end.vertex.TShape().get()].push_back(i);
    }

    //! False when a chain does not close.
    bool MakeLoops(std::vector<AlgoFix_Loop>& loops, std::vector<AlgoFix_TurnedArc>& turnedArcs)
    {
        std::vector<AlgoFix_TurnedArc> arcs;
        std::vector<std::size_t> taken;
        for (std::size_t start = 0; start < myCoedges.size(); ++start) {
            if (myTaken[start])
                continue;
            AlgoFix_Loop& loop = loops.emplace_back();
            taken.clear();
            for (std::size_t next = start; next != kNone; next = Successor(loop.coedges)) {
                myTaken[next] = true;
                taken.push_back(next);
                loop.coedges.push_back(myCoedges[next]);
            }
            if (!IsCycle(loop.coedges))
                return false;
            Settle(loop, taken, arcs);
        }
        turnedArcs.insert(turnedArcs.end(), arcs.begin(), arcs.end());
        return true;
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    static constexpr std::size_t kMaxChoices = 8;

    //! Where most coedges of a chain had to be turned, the others are the ones that point the wrong way, and the chain
    //! runs as they do. Where as many were turned as not, either half may be wrong. Adds the coedges on closed curves
    //! that point the wrong way, or may.
    void Settle(AlgoFix_Loop& loop, const std::vector<std::size_t>& taken, std::vector<AlgoFix_TurnedArc>& arcs) const
    {
        const auto turned = static_cast<std::size_t>(
            std::count_if(taken.begin(), taken.end(), [this](std::size_t index) { return bool(myTurned[index]); }));
        const bool isReversed = 2 * turned > taken.size();
        const bool isTie = 2 * turned == taken.size();
        if (isReversed)
            loop.Reverse();
        for (const std::size_t index : taken)
            if (myCoedges[index].curve->IsClosed() && (isTie || myTurned[index] != isReversed))
                arcs.push_back({myCoedges[index].edge, !isTie});
    }

    //! At a fork, a closed edge goes first and the way back last, or the chain would close before it is complete.
    std::size_t Successor(const Coedges& chain)
    {
        const TopoDS_Vertex& vertex = chain.back().Exit().vertex;
        std::vector<std::size_t>& choices = myAtVertex[vertex.TShape().get()];
        while (!choices.empty() && myTaken[choices.back()])
            choices.pop_back();

        std::size_t best = kNone;
        int bestCost = 0;
        for (std::size_t i = 0; i < std::min(choices.size(), kMaxChoices); ++i) {
            const std::size_t index = choices[choices.size() - 1 - i];
            const AlgoFix_Coedge& choice = myCoedges[index];
            const int cost = !choice.Entry().vertex.IsSame(vertex) ? 3
                             : choice.IsOpposite(chain.back())     ? 2
                                                                   : !choice.Exit().vertex.IsSame(vertex);
            if (!myTaken[index] && (best == kNone || cost < bestCost)) {
                best = index;
                bestCost = cost;
            }
        }
        if (best != kNone && bestCost == 3) {
            myCoedges[best].reversed = !myCoedges[best].reversed;
            myTurned[best] = true;
        }
        return best;
    }

    Coedges& myCoedges;
    std::vector<bool> myTaken;
    std::vector<bool> myTurned; //!< against the file's direction
    std::unordered_map<const TopoDS_TShape*, std::vector<std::size_t>> myAtVertex;
};

//! A closed edge that is listed twice leaves no loose end to give it away.
bool Repeats(const AlgoFix_Coedge& coedge, const Coedges& before)
{
    return !before.empty() && before.back().edge.IsSame(coedge.edge) && before.back().reversed == coedge.reversed;
}

Coedges ReadWire(const TopoDS_Shape& wire, int index, AlgoFix_Wires& wires)
{
    Coedges coedges;
    coedges.reserve(static_cast<std::size_t>(wire.NbChildren()));
    for (TopoDS_Iterator edges(wire); edges.More(); edges.Next()) {
        AlgoFix_Coedge coedge;
        coedge.edge = TopoDS::Edge(edges.Value().Oriented(TopAbs_FORWARD));
        coedge.reversed = edges.Value().Orientation() == TopAbs_REVERSED;
        coedge.wire = index;
        coedge.curve = BRep_Tool::Curve(coedge.edge, coedge.ends[0].parameter, coedge.ends[1].parameter);
        if (!coedge.curve) {
            const TopoDS_Vertex vertex = TopExp::FirstVertex(coedge.edge);
            if (!vertex.IsNull() && IsUsable(BRep_Tool::Pnt(vertex)))
                wires.loneVertices.push_back(vertex);
        } else if (!ReadEnds(coedge)) {
            wires.isDamaged = true;
        } else if (IsPointLike(*coedge.curve, coedge.ends[0].parameter, coedge.ends[1].parameter)) {
            wires.loneVertices.push_back(coedge.ends[0].vertex);
            wires.isOpen = wires.isOpen || !coedge.ends[0].vertex.IsSame(coedge.ends[1].vertex);
        } else if (!Repeats(coedge, coedges)) {
            coedges.push_back(std::move(coedge));
        }
    }
    // A reversed wire lists its edges from last to first.
    if (wire.Orientation() == TopAbs_REVERSED)
        std::reverse(coedges.begin(), coedges.end());
    return coedges;
}

bool AddLoops(Coedges coedges, AlgoFix_Wires& wires)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (IsCycle(coedges)) {
            wires.loops.emplace_back().coedges = std::move(coedges);
            return true;
        }
        std::reverse(coedges.begin(), coedges.end());
    }
    return Chainer(coedges).MakeLoops(wires.loops, wires.turnedArcs);
}

//! Two loops that run the same edges, each the other way, bound nothing: each undoes the other. Drops such pairs
//! where another loop is left to bound the face. Returns whether there was one.
bool DropCancellingPairs(std::vector<AlgoFix_Loop>& loops)
{
    if (loops.size() < 3)
        return false;

    using Runs = std::vector<std::tuple<const TopoDS_TShape*, double, bool>>;
    const auto runs = [](const AlgoFix_Loop& loop, bool turned) {
        Runs runs;
        runs.reserve(loop.coedges.size());
        for (const AlgoFix_Coedge& coedge : loop.coedges)
            runs.emplace_back(coedge.edge.TShape().get(), coedge.ends[0].parameter, coedge.reversed != turned);
        std::sort(runs.begin(), runs.end());
        return runs;
    };
    std::map<Runs, std::size_t> unmatched;
    std::vector<bool> isCancelled(loops.size());
    for (std::size_t i = 0; i < loops.size(); ++i) {
        if (const auto other = unmatched.find(runs(loops[i], true)); other != unmatched.end()) {
            isCancelled[i] = isCancelled[other->second] = true;
            unmatched.erase(other);
        } else {
            unmatched.emplace(runs(loops[i], false), i);
        }
    }
    const auto cancelled = static_cast<std::size_t>(std::count(isCancelled.begin(), isCancelled.end(), true));
    if (cancelled == 0 || cancelled == loops.size())
        return false;

    std::vector<AlgoFix_Loop> kept;
    for (std::size_t i = 0; i < loops.size(); ++i)
        if (!isCancelled[i])
            kept.push_back(std::move(loops[i]));
    loops = std::move(kept);
    return true;
}

} // namespace

bool AlgoFix_IsPointLike(const TopoDS_Edge& edge)
{
    AlgoFix_Coedge coedge;
    coedge.edge = edge;
    coedge.curve = BRep_Tool::Curve(edge, coedge.ends[0].parameter, coedge.ends[1].parameter);
    return coedge.curve && ReadEnds(coedge) &&
           IsPointLike(*coedge.curve, coedge.ends[0].parameter, coedge.ends[1].parameter);
}

AlgoFix_Wires::AlgoFix_Wires(const TopoDS_Face& face)
{
    int index = 0;
    for (TopoDS_Iterator wires(face); wires.More(); wires.Next(), ++index) {
        if (wires.Value().ShapeType() != TopAbs_WIRE)
            continue;
        Coedges coedges = ReadWire(wires.Value(), index, *this);
        if (!coedges.empty() && !AddLoops(std::move(coedges), *this))
            isOpen = true;
    }

    hasCancellingLoops = DropCancellingPairs(loops);
    folds = FindFolds(loops);
    isOpen = isOpen || !folds.empty();

    Bnd_Box box;
    for (const AlgoFix_Loop& loop : loops)
        for (const AlgoFix_Coedge& coedge : loop.coedges) {
            probes.push_back(coedge.curve->Value(coedge.Parameter(0.5)));
            isDamaged = isDamaged || !IsUsable(probes.back());
            box.Add(probes.back());
            box.Add(BRep_Tool::Pnt(coedge.Entry().vertex));
        }
    size = std::sqrt(box.SquareExtent());
}

} // namespace orvek::internal
