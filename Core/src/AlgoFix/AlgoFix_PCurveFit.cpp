#include <AlgoFix/AlgoFix_PCurveFit.hpp>

#include <AlgoFix/AlgoFix_Deviation.hpp>
#include <AlgoFix/AlgoFix_Limits.hpp>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>

#include <algorithm>
#include <cmath>

namespace orvek::internal {
namespace {

using namespace AlgoFix_Limits;

constexpr int kMinSpans = 4;
constexpr std::size_t kMaxExtraNodes = 600;

//! No span is shorter than this share of the curve's range.
constexpr double kShortestSpan = 1e-6;

//! A fit may be this many times as far from the curve as the surface itself is.
constexpr double kSlack = 1.5;

//! A foot that is this many times as far away as those before it is suspected of being the wrong one.
constexpr double kSuspicion = 10.0;

//! A fit that runs out of nodes is made again, with a precision that takes less than half as many.
constexpr double kCoarsening = 30.0;
constexpr int kMaxAttempts = 3;

//! A p-curve that strays by this share of the edge's length has lost its way.
constexpr double kLostPerLength = 0.01;

//! A point of the p-curve. The slopes are derivatives by the curve's parameter, which differ at a kink.
struct Node
{
    double parameter = 0.0;
    gp_XY uv, slopeIn, slopeOut;
    const AlgoFix_Pole* pole = nullptr;
};

gp_XY Hermite(const Node& from, const Node& to, double s)
{
    const double span = to.parameter - from.parameter;
    const double r = 1.0 - s;
    return from.uv + (to.uv - from.uv) * (s * s * (3.0 - 2.0 * s)) +
           (from.slopeOut * r - to.slopeIn * s) * (span * s * r);
}

//! Where the curve's pieces meet, and more places between them if those are few.
std::vector<double> Breaks(const Adaptor3d_Curve& curve)
{
    const double first = curve.FirstParameter();
    const double last = curve.LastParameter();
    const double shortest = 100.0 * kShortestSpan * (last - first);

    std::vector<double> knots = {first};
    if (curve.GetType() == GeomAbs_BSplineCurve) {
        const auto spline = curve.BSpline();
        const double period = spline->IsPeriodic() ? spline->Period() : 0.0;
        const double start = period > 0.0 ? std::floor((first - spline->FirstParameter()) / period) * period : 0.0;
        for (const double offset : {start, start + period})
            for (const double knot : spline->Knots())
                if (knot + offset > knots.back() + shortest && knot + offset < last - shortest)
                    knots.push_back(knot + offset);
    }
    knots.push_back(last);

    double longest = (last - first) / kMinSpans;
    if (curve.GetType() == GeomAbs_Circle || curve.GetType() == GeomAbs_Ellipse)
        longest = std::min(longest, std::max(kRadiansPerFittedSpan, longest / 4));

    std::vector<double> breaks = {first};
    for (std::size_t i = 1; i < knots.size(); ++i) {
        const int parts = std::max(1, static_cast<int>(std::ceil((knots[i] - knots[i - 1]) / longest - 0.01)));
        for (int part = 1; part <= parts; ++part)
            breaks.push_back(std::lerp(knots[i - 1], knots[i], static_cast<double>(part) / parts));
    }
    return breaks;
}

Handle(Geom2d_Curve) MakeSegment(const Node& from, const Node& to)
{
    const double range = to.parameter - from.parameter;
    const gp_XY chord = to.uv - from.uv;
    if (std::abs(chord.Modulus() - range) < 1e-11 * range)
        return new Geom2d_Line(gp_Pnt2d(from.uv - chord * (from.parameter / range)), gp_Dir2d(chord));

    const gp_Pnt2d poles[] = {from.uv, to.uv};
    const double knots[] = {from.parameter, to.parameter};
    const int multiplicities[] = {2, 2};
    return new Geom2d_BSplineCurve({poles[0], 0, 1}, {knots[0], 0, 1}, {multiplicities[0], 0, 1}, 1);
}

Handle(Geom2d_Curve) MakeSpline(const std::vector<Node>& nodes)
{
    std::vector<gp_Pnt2d> poles = {nodes.front().uv};
    std::vector<double> knots = {nodes.front().parameter};
    std::vector<int> multiplicities = {4};
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const Node& from = nodes[i - 1];
        const Node& to = nodes[i];
        const double third = (to.parameter - from.parameter) / 3;
        poles.emplace_back(from.uv + from.slopeOut * third);
        poles.emplace_back(to.uv - to.slopeIn * third);
        knots.push_back(to.parameter);
        multiplicities.push_back(i + 1 == nodes.size() ? 4 : to.slopeIn.IsEqual(to.slopeOut, 0.0) ? 2 : 3);
        if (multiplicities.back() > 2)
            poles.emplace_back(to.uv);
    }
    const int lastKnot = static_cast<int>(knots.size()) - 1;
    return new Geom2d_BSplineCurve({poles[0], 0, static_cast<int>(poles.size()) - 1}, {knots[0], 0, lastKnot},
                                   {multiplicities[0], 0, lastKnot}, 3);
}

class Fitter
{
public:
    Fitter(AlgoFix_Coedge& coedge, const Adaptor3d_Curve& curve, const AlgoFix_Surface& surface,
           AlgoFix_Projector& projector, double precision)
        : myCoedge(coedge), myCurve(curve), mySurface(surface), myProjector(projector), myPrecision(precision),
          myNoise(std::max(coedge.ends[0].gap, coedge.ends[1].gap))
    {
    }

    //! Works outwards from the entry or from the middle.
    void Fit(const std::optional<gp_XY>& guess, bool fromEntry)
    {
        const std::vector<double> breaks = Breaks(myCurve);
        const std::size_t entry = myCoedge.reversed ? breaks.size() - 1 : 0;
        const std::size_t anchor = fromEntry && myCoedge.Entry().pole < 0 ? entry : breaks.size() / 2;

        std::vector<Node> nodes(breaks.size());
        nodes[anchor] = Project(breaks[anchor], guess);
        if (TryStraight(nodes[anchor], static_cast<int>(breaks.size())))
            return;

        for (std::size_t i = anchor + 1; i < nodes.size(); ++i)
            nodes[i] = Follow(nodes[i - 1], breaks[i]);
        for (std::size_t i = anchor; i-- > 0;)
            nodes[i] = Follow(nodes[i + 1], breaks[i]);
        if (myCurve.Continuity() == GeomAbs_C0)
            std::for_each(nodes.begin() + 1, nodes.end() - 1, [this](Node& node) { FindKink(node); });

        nodes = Refine(std::move(nodes));
        myCoedge.pcurve = MakeSpline(nodes);
        myCoedge.spans = static_cast<int>(nodes.size()) - 1;
        myCoedge.deviation =
            std::max({myError, myDistance, AlgoFix_Deviation(myCurve, *myCoedge.pcurve, mySurface.Adaptor())});
        myCoedge.distance = myDistance;
    }

    //! Whether the precision took more nodes than a curve may have, so that a part of it is only roughly followed.
    bool RanOutOfNodes() const { return myRanOutOfNodes; }

private:
    double Allowance() const { return myPrecision + kSlack * myDistance; }

    const AlgoFix_Pole* PoleAt(double parameter) const
    {
        for (const AlgoFix_Coedge::End& end : myCoedge.ends)
            if (end.pole >= 0 && end.parameter == parameter)
                return &mySurface.Poles()[static_cast<std::size_t>(end.pole)];
        return nullptr;
    }

    //! A node on a pole. Its place along the pole stays that of the guess: no projection can tell it.
    Node OnPole(double parameter, const AlgoFix_Pole& pole, gp_XY guess)
    {
        guess.SetCoord(pole.axis, pole.level);
        myDistance = std::max(myDistance, myCurve.Value(parameter).Distance(pole.point) + pole.extent);
        return {parameter, guess, {}, {}, &pole};
    }

    Node Project(double parameter, const std::optional<gp_XY>& guess)
    {
        gp_Pnt point;
        gp_Vec tangent;
        myCurve.D1(parameter, point, tangent);
        AlgoFix_Foot foot = myProjector.Find(point, guess, kSuspicion * std::max(Allowance(), myNoise));
        if (guess && (parameter == myCoedge.ends[0].parameter || parameter == myCoedge.ends[1].parameter))
            foot = KeepCourse(foot, point, *guess);
        myDistance = std::max(myDistance, foot.distance);
        const gp_XY slope = foot.Step(tangent);
        return {parameter, foot.uv, slope, slope, nullptr};
    }

    //! The foot of an end of the coedge. Where the surface narrows almost to a point, as beside a side that is shorter
    //! than the precision, the foot can lie far from the course in the parameter plane and be nearer by a mere hair. A
    //! p-curve that ended there would swing across the narrow part, out of the domain or over the p-curve that it meets
    //! at the vertex; the end keeps its course instead, which is as near as the precision asks.
    AlgoFix_Foot KeepCourse(const AlgoFix_Foot& foot, const gp_Pnt& point, const gp_XY& course) const
    {
        const AlgoFix_Foot onCourse = myProjector.Evaluate(point, course);
        const gp_XY step = foot.uv - onCourse.uv + mySurface.WholePeriods(onCourse.uv - foot.uv);
        bool isFar = false;
        for (const int axis : {kAxisU, kAxisV})
            isFar = isFar || std::abs(step.Coord(axis)) > kClosedShare * (mySurface.Max(axis) - mySurface.Min(axis));
        return isFar && onCourse.distance <= foot.distance + myPrecision ? onCourse : foot;
    }

    Node Follow(const Node& from, double parameter)
    {
        if (const AlgoFix_Pole* pole = PoleAt(parameter))
            return OnPole(parameter, *pole, from.uv);
        return Project(parameter, from.uv + from.slopeOut * (parameter - from.parameter));
    }

    void FindKink(Node& node) const
    {
        const double nudge = 1e-3 * kShortestSpan * (myCurve.LastParameter() - myCurve.FirstParameter());
        const gp_Vec before = myCurve.DN(node.parameter - nudge, 1);
        const gp_Vec after = myCurve.DN(node.parameter + nudge, 1);
        if ((after - before).Magnitude() <= 1e-5 * after.Magnitude())
            return;

        const AlgoFix_Foot foot = myProjector.Near(myCurve.Value(node.parameter), node.uv);
        node.slopeIn = foot.Step(before);
        node.slopeOut = foot.Step(after);
    }

    //! Most edges follow a parameter line of their surface at an even pace; the tangent at one point finds those.
    bool TryStraight(const Node& anchor, int detail)
    {
        std::array<Node, 2> ends = {anchor, anchor};
        double distance = myDistance;
        for (std::size_t i = 0; i < ends.size(); ++i) {
            const double parameter = myCoedge.ends[i].parameter;
            if (parameter == anchor.parameter)
                continue;
            const gp_Pnt point = myCurve.Value(parameter);
            const gp_XY guess = anchor.uv + anchor.slopeOut * (parameter - anchor.parameter);
            if (const AlgoFix_Pole* pole = PoleAt(parameter)) {
                ends[i] = OnPole(parameter, *pole, anchor.uv);
                distance = std::max(distance, myDistance);
                continue;
            }
            const AlgoFix_Foot foot = KeepCourse(myProjector.Near(point, guess), point, guess);
            if (!(foot.distance <= kSuspicion * std::max(Allowance(), myNoise)))
                return false;
            ends[i].parameter = parameter;
            ends[i].uv = foot.uv;
            distance = std::max(distance, foot.distance);
        }

        const double allowance = myPrecision + kSlack * distance;
        const Handle(Geom2d_Curve) segment = MakeSegment(ends[0], ends[1]);
        myCoedge.deviation = AlgoFix_Deviation(myCurve, *segment, mySurface.Adaptor(), 2 * detail, allowance);
        myCoedge.pcurve = segment;
        myCoedge.distance = distance;
        return myCoedge.deviation <= allowance;
    }

    //! Makes a span's end on a pole continue the course that the curve has at the span's other end.
    static void Aim(Node& end, const Node& other, const gp_XY& slope)
    {
        const int axis = end.pole->axis;
        const double span = end.parameter - other.parameter;
        end.uv = other.uv + slope * span;
        end.uv.SetCoord(axis, end.pole->level);
        end.slopeIn = slope;
        end.slopeIn.SetCoord(axis, 2.0 * (end.uv.Coord(axis) - other.uv.Coord(axis)) / span - slope.Coord(axis));
        end.slopeOut = end.slopeIn;
    }

    double Error(const Node& from, const Node& to) const
    {
        // Near a pole, a wrong turn around it moves the point too little to be seen.
        for (const int axis : {kAxisU, kAxisV}) {
            const double stride = std::abs(to.uv.Coord(axis) - from.uv.Coord(axis));
            if (mySurface.Period(axis) > 0.0 && stride > mySurface.Period(axis) / 4)
                return Precision::Infinite();
        }

        double error = 0.0;
        for (const double s : {0.35, 0.65}) {
            const gp_XY uv = Hermite(from, to, s);
            // Where the surface narrows almost to a point, a span that swings out of the domain stays near the curve
            // all the same, on the surface's extension.
            if (!(uv.SquareModulus() < 1e24) || !mySurface.IsNearDomain(uv))
                return Precision::Infinite();
            const gp_Pnt point = myCurve.Value(std::lerp(from.parameter, to.parameter, s));
            error = std::max(error, mySurface.Value(uv).Distance(point));
            if (!(error <= Allowance()))
                break;
        }
        return error;
    }

    //! Halves spans from the first to the last, so that each node is put in the period of its final neighbour.
    std::vector<Node> Refine(std::vector<Node> pending)
    {
        const std::size_t maxNodes = 4 * pending.size() + kMaxExtraNodes;
        const double shortest = kShortestSpan * (myCurve.LastParameter() - myCurve.FirstParameter());
        std::reverse(pending.begin(), pending.end());
        std::vector<Node> done = {pending.back()};
        pending.pop_back();

        while (!pending.empty()) {
            Node& from = done.back();
            Node& to = pending.back();
            if (from.pole)
                Aim(from, to, to.slopeIn);
            else if (to.pole)
                Aim(to, from, from.slopeOut);
            else
                to.uv += mySurface.WholePeriods(from.uv - to.uv);

            const double error = Error(from, to);
            myRanOutOfNodes = myRanOutOfNodes || done.size() + pending.size() >= maxNodes;
            const bool canHalve = to.parameter - from.parameter > shortest && !myRanOutOfNodes;
            if (!(error <= Allowance()) && canHalve) {
                const double middle = (from.parameter + to.parameter) / 2;
                pending.push_back(
                    Project(middle, error < Precision::Infinite() ? Hermite(from, to, 0.5) : (from.uv + to.uv) / 2));
                continue;
            }
            if (error <= Allowance())
                myError = std::max(myError, error);
            else
                Straighten(from, to);
            done.push_back(to);
            pending.pop_back();
        }
        return done;
    }

    //! Where no cubic fits, the tangents are not to be trusted; a chord at least cannot swing out.
    void Straighten(Node& from, Node& to)
    {
        from.slopeOut = to.slopeIn = (to.uv - from.uv) / (to.parameter - from.parameter);
        const gp_Pnt middle = myCurve.Value((from.parameter + to.parameter) / 2);
        myError = std::max(myError, mySurface.Value((from.uv + to.uv) / 2).Distance(middle));
    }

    AlgoFix_Coedge& myCoedge;
    const Adaptor3d_Curve& myCurve;
    const AlgoFix_Surface& mySurface;
    AlgoFix_Projector& myProjector;
    double myPrecision;
    double myNoise;          //!< how inexact the edge is known to be from its vertices
    double myDistance = 0.0; //!< the greatest distance between curve and surface so far
    double myError = 0.0;    //!< the greatest error of an accepted span
    bool myRanOutOfNodes = false;
};

} // namespace

void AlgoFix_FitPCurve(AlgoFix_Coedge& coedge, const Adaptor3d_Curve& curve, const AlgoFix_Surface& surface,
                       AlgoFix_Projector& projector, const std::optional<gp_XY>& entryGuess, double precision)
{
    for (int attempt = 1;; ++attempt, precision *= kCoarsening) {
        Fitter fitter(coedge, curve, surface, projector, precision);
        fitter.Fit(entryGuess, true);
        if (!fitter.RanOutOfNodes() || attempt == kMaxAttempts)
            break;
    }

    // Where a surface closes or nearly closes, the entry may have been found on the wrong side.
    const double length = curve.Value(coedge.Parameter(0.0)).Distance(curve.Value(coedge.Parameter(0.5)));
    if (surface.IsElementary() || coedge.deviation <= std::max(kLostPerLength * length, kSuspicion * precision))
        return;
    AlgoFix_Coedge second = coedge;
    Fitter(second, curve, surface, projector, precision).Fit({}, false);
    if (kSuspicion * second.deviation < coedge.deviation)
        coedge = std::move(second);
}

} // namespace orvek::internal
