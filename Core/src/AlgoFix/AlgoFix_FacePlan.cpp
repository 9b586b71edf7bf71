#include <AlgoFix/AlgoFix_FacePlan.hpp>

#include <AlgoFix/AlgoFix_Area.hpp>
#include <AlgoFix/AlgoFix_Bands.hpp>
#include <AlgoFix/AlgoFix_KnotOrigin.hpp>
#include <AlgoFix/AlgoFix_Limits.hpp>
#include <AlgoFix/AlgoFix_LoopCrossings.hpp>
#include <AlgoFix/AlgoFix_PCurve.hpp>
#include <AlgoFix/AlgoFix_Poles.hpp>
#include <AlgoFix/AlgoFix_Regions.hpp>
#include <AlgoFix/AlgoFix_Unrolling.hpp>
#include <AlgoFix/AlgoFix_Wires.hpp>

#include <AlgoProject/AlgoProject_PointOnCurve.hpp>

#include <BRep_Tool.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>

namespace orvek::internal {
namespace {

using namespace AlgoFix_Limits;

using Outcome = AlgoFix_FacePlan::Outcome;
using Loops = std::vector<AlgoFix_Loop>;
using Regions = std::vector<AlgoFix_Region>;

constexpr double kShortestReach = 1e-3;
constexpr double kReachPerShortestEdge = 0.1;

constexpr double kStrayPerSize = 0.05;

//! How far the area of a face's regions may differ from that of its loops beside the widening. The two measures agree
//! to better than a thousandth on every face of the corpus whose repair keeps its area.
constexpr double kMeasuringShare = 0.01;

//! Roughly how long a coedge is; nothing along a pole.
double RoughLength(const AlgoFix_Coedge& coedge)
{
    if (!coedge.curve)
        return 0.0;
    const gp_Pnt middle = coedge.curve->Value(coedge.Parameter(0.5));
    return middle.Distance(coedge.curve->Value(coedge.ends[0].parameter)) +
           middle.Distance(coedge.curve->Value(coedge.ends[1].parameter));
}

//! Roughly how long the shortest edge of the face is.
double ShortestEdge(const AlgoFix_Wires& wires)
{
    double shortest = Precision::Infinite();
    for (const AlgoFix_Loop& loop : wires.loops)
        for (const AlgoFix_Coedge& coedge : loop.coedges)
            shortest = std::min(shortest, RoughLength(coedge));
    return shortest;
}

double Reach(const AlgoFix_Wires& wires, double tolerance)
{
    // A face without edges does not tell its size.
    const double longest = std::max(tolerance, kShortestReach);
    if (wires.loops.empty())
        return longest;

    // An edge that the file gives is there, however short: a side of the surface that it runs along has not collapsed,
    // and its vertices are two points, not one.
    const double reach = std::min(kCoincidentShare * wires.size, kReachPerShortestEdge * ShortestEdge(wires));
    return std::clamp(reach, kFinestPrecision, longest);
}

class Planner
{
public:
    //! \param measures whether the plan gives the area of each region wherever it can.
    Planner(AlgoFix_Wires& wires, const Handle(Geom_Surface) & surface, double tolerance, bool measures = false)
        : myMeasures(measures), myWires(wires),
          myPrecision(std::clamp(tolerance, kFinestPrecision, kCoarsestPrecision)), myReach(Reach(wires, tolerance)),
          myStrayDistance(std::max(kStrayPerSize * wires.size, 10.0 * std::max(tolerance, kShortestReach))),
          myFarthest(kFarPastUncertainty * tolerance), mySurface(surface, wires.probes, myReach)
    {
    }

    AlgoFix_FacePlan Plan(const Handle(Geom_Surface) & original, const gp_Pnt* apex)
    {
        AlgoFix_FacePlan plan;
        const double deviation = MakePCurves(original);
        if (!(deviation < kLargestValue))
            return plan;

        plan.hasStrayEdge = deviation > myStrayDistance;
        const double bound = BoundArea();
        plan.regions = LayOutAnyWay();
        plan.isUnsound = plan.regions.empty();
        if (plan.isUnsound && (plan.hasStrayEdge || mySurface.IsPlane() || myWires.loops.empty()))
            return {};
        if (plan.isUnsound)
            plan.regions = {Unrolled(myWires.loops)};

        plan.outcome = Outcome::Planned;
        plan.takesMostOfSurface = !plan.isUnsound && TakesMostOfSurface(plan.regions);
        plan.hasCrossingLoops = !plan.isUnsound && AlgoFix_LoopsCross(plan.regions, mySurface);
        if (myMeasures || !std::isnan(bound))
            for (const AlgoFix_Region& region : plan.regions)
                plan.areas.push_back(AlgoFix_Area(region, mySurface));
        plan.changesArea = !plan.isUnsound && !myHasLobes && !std::isnan(bound) && !BoundsAlike(bound, plan.areas);
        plan.surface = AlgoFix_MoveKnotOrigin(plan.regions, mySurface);
        plan.mayLoseEdges = myHasSlit || myWires.hasCancellingLoops || !myWires.loneVertices.empty();
        FindTwins(plan.regions, plan.twins);
        const GeomAdaptor_Surface carrier(plan.surface);
        for (AlgoFix_Region& region : plan.regions) {
            if (!plan.hasStrayEdge)
                AlgoFix_CoverCorners(region, mySurface, carrier, myFarthest, plan.vertexTolerances);
            if (apex)
                plan.coneVolumes.push_back(AlgoFix_ConeVolume(region, mySurface, *apex));
        }
        return plan;
    }

private:
    //! Returns the greatest deviation.
    double MakePCurves(const Handle(Geom_Surface) & original)
    {
        AlgoFix_Projector projector(mySurface);
        AlgoFix_PCurveMaker maker(mySurface, projector, original, myPrecision);
        double deviation = 0.0;
        for (AlgoFix_Loop& loop : myWires.loops) {
            AlgoFix_MarkPoles(loop, mySurface, projector, myReach);
            for (AlgoFix_Coedge& coedge : loop.coedges) {
                maker.Make(coedge);
                if (!(coedge.deviation < kLargestValue))
                    return kLargestValue;
                deviation = std::max(deviation, coedge.deviation);
            }
        }
        return deviation;
    }

    //! A hole of two edges of the file that join the same vertices, bounds nothing and keeps within the reach of one
    //! edge all along holds twins. Only on a plane does the area in the parameter plane tell how far apart two edges
    //! run; and a face whose outer loop bounds nothing is left as it is.
    void FindTwins(const Regions& regions, std::vector<std::pair<TopoDS_Shape, TopoDS_Shape>>& twins) const
    {
        if (!mySurface.IsPlane())
            return;
        for (const AlgoFix_Region& region : regions)
            for (const AlgoFix_Loop& loop : std::span(region).subspan(1)) {
                if (loop.coedges.size() != 2)
                    continue;
                const AlgoFix_Coedge& out = loop.coedges[0];
                const AlgoFix_Coedge& back = loop.coedges[1];
                const auto isWhole = [](const AlgoFix_Coedge& one) {
                    return one.kind == AlgoFix_Coedge::Kind::Given && !one.ends[0].isCut && !one.ends[1].isCut;
                };
                if (!isWhole(out) || !isWhole(back) || out.edge.IsSame(back.edge) ||
                    !out.Exit().vertex.IsSame(back.Entry().vertex) || !back.Exit().vertex.IsSame(out.Entry().vertex) ||
                    !AlgoFix_BoundsNothing(loop, mySurface) || !KeepsWithin(back, out, myReach))
                    continue;
                twins.emplace_back(
                    out.edge, back.edge.Oriented(out.reversed == back.reversed ? TopAbs_REVERSED : TopAbs_FORWARD));
            }
    }

    //! Whether the one coedge's curve keeps within the distance of the other's.
    static bool KeepsWithin(const AlgoFix_Coedge& one, const AlgoFix_Coedge& other, double distance)
    {
        const GeomAdaptor_Curve curve(other.curve, other.ends[0].parameter, other.ends[1].parameter);
        for (const double fraction : {0.25, 0.5, 0.75}) {
            double parameter = 0.0;
            if (!(AlgoProject_PointOnCurve::Perform(curve, one.curve->Value(one.Parameter(fraction)), 0.0, parameter) <=
                  distance))
                return false;
        }
        return true;
    }

    //! The file's loops hold whenever they make sense, except for their direction on a spindle.
    Regions LayOutAnyWay()
    {
        if (mySurface.IsPlane())
            return LayOut(std::move(myWires.loops));

        Regions regions = LayOut(myWires.loops);
        if (!mySurface.Poles().empty() && (regions.empty() || mySurface.IsSpindle())) {
            Loops loops = myWires.loops;
            for (AlgoFix_Loop& loop : loops)
                loop.Reverse();
            Regions reversed = LayOut(std::move(loops));
            if (regions.empty() || (!reversed.empty() && Area(reversed) < 0.999 * Area(regions)))
                regions = std::move(reversed);
        }
        // Without the file's seams, a rim that runs the wrong way can be turned on its own.
        return regions.empty() ? LayOut(myWires.loops, true) : std::move(regions);
    }

    //! What the file's loops bound where their senses choose it: where loops go round the surface, or on a surface
    //! that closes on itself. Rims that go round bound the band or cap between them, or nothing where they run one
    //! curve each way; the other loops are holes of what the rims bound, or else bound what the largest of them
    //! encloses, less the others. On a closed surface a sense chooses between a part and the rest. NaN elsewhere, where
    //! loops bound what they enclose whatever their senses, and regions are nested by just that.
    double BoundArea() const
    {
        constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
        const bool canWind = mySurface.Period(kAxisU) > 0.0 || mySurface.Period(kAxisV) > 0.0;
        if (myWires.loops.empty() || !canWind || mySurface.IsSpindle())
            return kUnknown;

        Loops rims, others;
        for (AlgoFix_Loop& loop : Unrolled(myWires.loops))
            (loop.Winds() ? rims : others).push_back(std::move(loop));
        const bool isClosed = mySurface.IsWatertight();
        if (rims.empty() && !isClosed)
            return kUnknown;

        const auto onTheLeft = [&](double area) {
            if (!isClosed || area > 0.0)
                return std::abs(area);
            const double whole = AlgoFix_WholeArea(mySurface);
            return whole > 0.0 ? area + whole * std::ceil(-area / whole + 1e-9) : kUnknown;
        };
        std::vector<double> areas;
        for (const AlgoFix_Loop& loop : others)
            areas.push_back(AlgoFix_Area({loop}, mySurface));
        const auto largest = std::max_element(areas.begin(), areas.end(),
                                              [](double one, double other) { return std::abs(one) < std::abs(other); });
        double holes = 0.0;
        for (const double area : areas)
            holes += std::abs(area);

        const double band = rims.empty() ? 0.0 : AlgoFix_Area(rims, mySurface);
        if (std::isnan(band))
            return kUnknown;
        if (std::abs(band) > myFarthest * Perimeter(rims))
            return onTheLeft(band) - holes;
        return largest == areas.end() ? 0.0 : onTheLeft(*largest) - (holes - std::abs(*largest));
    }

    //! Whether the regions bound the area, but for what measuring and the widening of vertices and edges explain.
    bool BoundsAlike(double bound, const std::vector<double>& areas) const
    {
        const double area = std::accumulate(areas.begin(), areas.end(), 0.0);
        const double widening = myFarthest * Perimeter(myWires.loops);
        return std::abs(area - bound) <= kMeasuringShare * std::max(std::abs(area), std::abs(bound)) + widening;
    }

    //! Roughly how long the loops are.
    static double Perimeter(const Loops& loops)
    {
        double length = 0.0;
        for (const AlgoFix_Loop& loop : loops)
            for (const AlgoFix_Coedge& coedge : loop.coedges)
                length += RoughLength(coedge);
        return length;
    }

    double Area(const Regions& regions) const
    {
        double area = 0.0;
        for (const AlgoFix_Region& region : regions)
            for (const AlgoFix_Loop& loop : region)
                area += AlgoFix_Outline(loop, mySurface, 1).area;
        return area;
    }

    bool TakesMostOfSurface(const Regions& regions) const
    {
        const auto extent = [this](int axis) { return mySurface.Max(axis) - mySurface.Min(axis); };
        return mySurface.IsWatertight() && Area(regions) > 0.49 * extent(kAxisU) * extent(kAxisV);
    }

    Loops Unrolled(Loops loops) const
    {
        for (AlgoFix_Loop& loop : loops)
            AlgoFix_Unroll(loop, mySurface);
        return loops;
    }

    Regions LayOut(Loops loops, bool dropSeams = false)
    {
        loops = Unrolled(std::move(loops));
        myHasSlit = AlgoFix_RemoveSlits(loops, mySurface, dropSeams) || myHasSlit;
        if (AlgoFix_IsBand(loops, mySurface))
            loops = OpenBands(std::move(loops));
        const std::size_t count = loops.size();
        myHasLobes = AlgoFix_CutAtCrossings(loops, mySurface, myFarthest) || myHasLobes;
        AlgoFix_SplitAtPinches(loops, mySurface);
        myHasLobes = myHasLobes || loops.size() != count;
        return loops.empty() ? Regions() : AlgoFix_MakeRegions(std::move(loops), mySurface);
    }

    Loops OpenBands(Loops loops) const
    {
        const double snap = std::clamp(myPrecision / std::max(myWires.size, myPrecision), 1e-10, 1e-5);
        Loops opened;
        for (const AlgoFix_Band& band : AlgoFix_MakeBands(std::move(loops), myWires.loneVertices, mySurface, myReach)) {
            Loops flat = AlgoFix_InsertSeam(band, mySurface, snap);
            if (flat.empty())
                return {};
            std::move(flat.begin(), flat.end(), std::back_inserter(opened));
        }
        return opened;
    }

    bool myMeasures;
    AlgoFix_Wires& myWires;
    double myPrecision;     //!< how closely p-curves are fitted
    double myReach;         //!< how near a point must be to a pole, or a surface's ends to each other, to coincide
    double myStrayDistance; //!< an edge farther from the surface than this is a defect, not an inaccuracy
    double myFarthest;      //!< a corner that takes a tolerance beyond this is mended another way, if it can be
    AlgoFix_Surface mySurface;
    bool myHasSlit = false;
    bool myHasLobes = false; //!< a loop was split where it crosses or touches itself
};

} // namespace

AlgoFix_FacePlan AlgoFix_PlanFace(const TopoDS_Face& face, const Handle(Geom_Surface) & surface, double tolerance,
                                  const gp_Pnt* apex)
{
    AlgoFix_FacePlan plan;
    if (!surface)
        return plan;
    if (BRep_Tool::NaturalRestriction(face) && face.NbChildren() <= 1) {
        plan.outcome = Outcome::Complete;
        return plan;
    }

    try {
        AlgoFix_Wires wires(face);
        if (wires.isDamaged || wires.isOpen)
            plan.outcome = wires.isDamaged ? Outcome::Damaged : Outcome::Open;
        else
            plan = Planner(wires, surface, tolerance).Plan(BRep_Tool::Surface(face), apex);
        plan.turnedArcs = std::move(wires.turnedArcs);
        return plan;
    } catch (const Standard_Failure&) {
        return plan;
    }
}

double AlgoFix_PlannedArea(const TopoDS_Face& face, double tolerance)
{
    constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    if (!surface)
        return kUnknown;
    try {
        AlgoFix_Wires wires(face);
        if (wires.isDamaged || wires.isOpen)
            return kUnknown;
        const AlgoFix_FacePlan plan = Planner(wires, surface, tolerance, true).Plan(surface, nullptr);
        if (plan.outcome != Outcome::Planned || plan.isUnsound)
            return kUnknown;
        return std::accumulate(plan.areas.begin(), plan.areas.end(), 0.0);
    } catch (const Standard_Failure&) {
        return kUnknown;
    }
}

} // namespace orvek::internal
