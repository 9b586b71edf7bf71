#include <AlgoFix/AlgoFix_FaceCheck.hpp>

#include <AlgoFix/AlgoFix_Limits.hpp>
#include <AlgoFix/AlgoFix_VertexCheck.hpp>

#include <BRep_CurveRepresentation.hxx>
#include <BRep_PointRepresentation.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box2d.hxx>
#include <ElSLib.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>
#include <vector>

namespace orvek::internal {
namespace {

//! A p-curve is followed by at least this many chords; a straight one by a single chord.
constexpr int kLeastChords = 4;

//! A chord is halved until the p-curve turns through no more than this angle from it at either end, so that no turn
//! of the curve hides between two samples. A curve that needs more chords than `kMostChords` beyond those that it
//! starts with is doubted.
constexpr double kMostTurn = 0.25;
constexpr int kMostChords = 256;
constexpr int kMostHalvings = 8;

//! How much further than at its middle, or than the turn at its ends lets it, a curve may stray from a chord.
constexpr double kBulge = 1.5;

//! How much wider than its chord the angle between a curve and its tangent at one end may be, seen from that end.
constexpr double kSpread = 1.5;

//! Of a vertex's tolerance, how far from where both uses end at it a contact of their curves still counts as the
//! corner itself.
constexpr double kAtTheEnds = 1e-3;

//! A p-curve whose direction strays less than this from a parameter's axis runs along that parameter.
constexpr double kAxial = 1e-12;

//! A straight p-curve whose direction strays less than this from a parameter's axis may be taken by the analyzer for
//! a curve of constant other parameter; it follows one that strays by a hundredth of this as it is.
constexpr double kNearlyAxial = 1e-9;

//! Directions closer than this, in radians, may be one.
constexpr double kAngularNoise = 1e-9;

//! An edge as the check follows it: its curve in space and its curve on the face, over the same parameters.
struct Trace
{
    Handle(Geom_Curve) curve; //!< null at a pole, where all of the edge is at `pole`
    TopLoc_Location location;
    gp_Pnt pole;
    //! The adaptor keeps the span of a spline that it evaluated last, which the next point mostly shares.
    std::optional<Geom2dAdaptor_Curve> pcurve;
    const gp_Pln* plane = nullptr; //!< without a p-curve, a straight edge follows the foot of its line in this plane
    bool isStraight = false;
    double first = 0.0;
    double last = 0.0;

    gp_Pnt InSpace(double parameter) const
    {
        if (!curve)
            return pole;
        const gp_Pnt point = curve->Value(parameter);
        return location.IsIdentity() ? point : point.Transformed(location.Transformation());
    }

    gp_Pnt2d OnFace(double parameter, gp_Vec2d* tangent = nullptr) const
    {
        if (pcurve) {
            gp_Pnt2d point;
            if (!tangent)
                return pcurve->Value(parameter);
            pcurve->D1(parameter, point, *tangent);
            return point;
        }
        double u = 0.0;
        double v = 0.0;
        ElSLib::Parameters(*plane, InSpace(parameter), u, v);
        return {u, v};
    }
};

//! One use of an edge by a loop, as the loop runs.
struct Use
{
    const TopoDS_TShape* edge = nullptr;
    const TopoDS_TShape* start = nullptr;
    const TopoDS_TShape* end = nullptr;
    gp_Pnt endPoint;
    double endTolerance = 0.0;
    double reach = 0.0; //!< how far apart in the parameters the edge's tolerance lets curves be and still meet
    Trace trace;
    std::vector<gp_Pnt2d> points;   //!< along the p-curve, from the start to the end
    std::vector<double> parameters; //!< of the points
    std::vector<double> slacks;     //!< how far the p-curve may stray from each chord
    std::vector<gp_Pnt2d> middles;  //!< of the chords' spans on the p-curve, while they are sampled
    std::vector<double> turns;      //!< the widest angle between the p-curve and each chord at its ends
    std::vector<gp_Vec2d> tangents; //!< unit tangents of the p-curve at the points, as the loop runs; null where none
};

//! Where a use of an edge ends and the next one begins, in the parameters of the face.
struct Joint
{
    gp_Pnt2d end;
    gp_Pnt2d start;
    double tolerance = 0.0; //!< of the vertex between them
};

struct Chord
{
    gp_Pnt2d a;
    gp_Pnt2d b;
    double slack = 0.0;
    gp_Vec2d atA; //!< the unit tangent of the curve at `a`, as the loop runs
    gp_Vec2d atB;
    double reach = 0.0; //!< of its use
    int use = 0;        //!< over all loops of the face
    int index = 0;
    bool isLast = false;
};

double Cross(const gp_Pnt2d& origin, const gp_Pnt2d& a, const gp_Pnt2d& b)
{
    return gp_Vec2d(origin, a).Crossed(gp_Vec2d(origin, b));
}

//! Whether each chord has its ends strictly on either side of the other.
bool CrossProperly(const Chord& p, const Chord& q)
{
    const auto sides = [](double s, double t) { return (s > 0 && t < 0) || (s < 0 && t > 0); };
    return sides(Cross(p.a, p.b, q.a), Cross(p.a, p.b, q.b)) && sides(Cross(q.a, q.b, p.a), Cross(q.a, q.b, p.b));
}

//! How far along the chord from `a` to `b` the point nearest to the point lies, from 0 at `a` to 1 at `b`.
double ShareAlong(const gp_Pnt2d& point, const gp_Pnt2d& a, const gp_Pnt2d& b)
{
    const gp_Vec2d chord(a, b);
    const double length = chord.SquareMagnitude();
    return length > 0 ? std::clamp(gp_Vec2d(a, point).Dot(chord) / length, 0.0, 1.0) : 0.0;
}

//! The point of the chord from `a` to `b` that is nearest to the point.
gp_Pnt2d Foot(const gp_Pnt2d& point, const gp_Pnt2d& a, const gp_Pnt2d& b)
{
    return a.XY() + ShareAlong(point, a, b) * gp_Vec2d(a, b).XY();
}

//! Where two chords come nearest, a point on each; where they cross, their crossing twice.
std::pair<gp_Pnt2d, gp_Pnt2d> Nearest(const Chord& p, const Chord& q)
{
    if (CrossProperly(p, q)) {
        const gp_Vec2d along(p.a, p.b);
        const gp_Vec2d across(q.a, q.b);
        const double share = gp_Vec2d(p.a, q.a).Crossed(across) / along.Crossed(across);
        const gp_Pnt2d crossing(p.a.XY() + share * along.XY());
        return {crossing, crossing};
    }
    const std::pair<gp_Pnt2d, gp_Pnt2d> candidates[] = {
        {p.a, Foot(p.a, q.a, q.b)}, {p.b, Foot(p.b, q.a, q.b)}, {Foot(q.a, p.a, p.b), q.a}, {Foot(q.b, p.a, p.b), q.b}};
    return *std::min_element(std::begin(candidates), std::end(candidates), [](const auto& one, const auto& other) {
        return one.first.SquareDistance(one.second) < other.first.SquareDistance(other.second);
    });
}

double Distance(const Chord& p, const Chord& q)
{
    const auto [onP, onQ] = Nearest(p, q);
    return onP.Distance(onQ);
}

//! Twice the area that a closed polygon encloses, positive when it runs anticlockwise.
double SignedArea(const std::vector<gp_Pnt2d>& polygon)
{
    double area = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        area += polygon[i].XY().Crossed(polygon[(i + 1) % polygon.size()].XY());
    return area;
}

bool Encloses(const std::vector<gp_Pnt2d>& polygon, const gp_Pnt2d& point)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const gp_Pnt2d& a = polygon[i];
        const gp_Pnt2d& b = polygon[j];
        if ((a.Y() > point.Y()) != (b.Y() > point.Y()) &&
            point.X() < (b.X() - a.X()) * (point.Y() - a.Y()) / (b.Y() - a.Y()) + a.X())
            inside = !inside;
    }
    return inside;
}

class FaceTest
{
public:
    explicit FaceTest(const TopoDS_Face& face) : myFace(TopoDS::Face(face.Oriented(TopAbs_FORWARD))) {}

    AlgoFix_FaceDoubt Run()
    {
        if (!Load())
            return {};

        for (TopoDS_Iterator wire(myFace); wire.More(); wire.Next()) {
            if (wire.Value().ShapeType() != TopAbs_WIRE || !AddLoop(wire.Value()))
                return {};
            myWires.push_back(wire.Value());
        }
        if (myLoops.empty() || !Join() || !RunTheRightWay())
            return {};
        std::vector<bool> atCorners(myLoops.size(), false);
        if (!Cross(atCorners))
            return {};
        AlgoFix_FaceDoubt doubt;
        for (std::size_t i = 0; i < myWires.size(); ++i)
            if (atCorners[i])
                doubt.cornerWires.push_back(myWires[i]);
        doubt.isSure = doubt.cornerWires.empty();
        return doubt;
    }

    bool Load()
    {
        mySurface = BRep_Tool::Surface(myFace, myLocation);
        if (!mySurface)
            return false;
        const GeomAdaptor_Surface& adaptor = myAdaptor.emplace(mySurface);
        myUResolution = adaptor.UResolution(AlgoFix_kResolvedLength) / AlgoFix_kResolvedLength;
        myVResolution = adaptor.VResolution(AlgoFix_kResolvedLength) / AlgoFix_kResolvedLength;
        // A scaled placement would scale the parameters as well.
        if (mySurface->DynamicType() == STANDARD_TYPE(Geom_Plane) &&
            std::abs(myLocation.Transformation().ScaleFactor()) == 1.0)
            myPlane = Handle(Geom_Plane)::DownCast(mySurface)->Pln().Transformed(myLocation.Transformation());
        return true;
    }

    bool Fits(const TopoDS_Edge& edge) const { return Follow(edge).has_value(); }

private:
    gp_Pnt OnSurface(const gp_Pnt2d& uv) const
    {
        const gp_Pnt point = myAdaptor->Value(uv.X(), uv.Y());
        return myLocation.IsIdentity() ? point : point.Transformed(myLocation.Transformation());
    }

    bool HasPCurve(const TopoDS_Edge& edge) const
    {
        const TopLoc_Location location = myLocation.Predivided(edge.Location());
        for (const Handle(BRep_CurveRepresentation) & representation :
             static_cast<const BRep_TEdge&>(*edge.TShape()).Curves())
            if (representation->IsCurveOnSurface(mySurface, location))
                return true;
        return false;
    }

    bool AddLoop(const TopoDS_Shape& wire)
    {
        std::vector<Use> loop;
        for (TopoDS_Iterator edge(wire); edge.More(); edge.Next()) {
            if (edge.Value().ShapeType() != TopAbs_EDGE)
                return false;
            std::optional<Use> use = Follow(TopoDS::Edge(edge.Value()));
            if (!use)
                return false;
            loop.push_back(std::move(*use));
        }
        if (loop.empty())
            return false;
        if (wire.Orientation() == TopAbs_REVERSED)
            std::reverse(loop.begin(), loop.end());
        if (!IsChain(loop))
            return false;
        myLoops.push_back(std::move(loop));
        return true;
    }

    //! Each use leads to the next one, and no vertex is passed twice but at a closed edge.
    bool IsChain(const std::vector<Use>& loop)
    {
        std::vector<const TopoDS_TShape*> passed;
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const Use& use = loop[i];
            const Use& next = loop[(i + 1) % loop.size()];
            if (use.end != next.start)
                return false;
            myJoints.push_back({use.points.back(), next.points.front(), use.endTolerance});
            if (use.start != use.end)
                passed.push_back(use.start);
        }
        std::sort(passed.begin(), passed.end());
        return std::adjacent_find(passed.begin(), passed.end()) == passed.end();
    }

    //! Where one use ends and the next begins, the p-curves meet within what the tolerance of the vertex resolves,
    //! and within a share of the face's extent in each parameter.
    bool Join() const
    {
        Bnd_Box2d box;
        for (const auto& loop : myLoops)
            for (const Use& use : loop)
                for (const gp_Pnt2d& point : use.points)
                    box.Add(point);
        double uMin = 0.0;
        double vMin = 0.0;
        double uMax = 0.0;
        double vMax = 0.0;
        box.Get(uMin, vMin, uMax, vMax);
        const double uReach = AlgoFix_Limits::kClosedShare * (uMax - uMin);
        const double vReach = AlgoFix_Limits::kClosedShare * (vMax - vMin);
        return std::all_of(myJoints.begin(), myJoints.end(), [&](const Joint& joint) {
            const double du = std::abs(joint.end.X() - joint.start.X());
            const double dv = std::abs(joint.end.Y() - joint.start.Y());
            const double resolved = 2 * AlgoFix_VertexCheck::kMeasuredShare * joint.tolerance;
            return du <= std::min(uReach, myUResolution * resolved) && dv <= std::min(vReach, myVResolution * resolved);
        });
    }

    //! The use of the edge, if its curves and vertices agree within their tolerances.
    std::optional<Use> Follow(const TopoDS_Edge& edge) const
    {
        TopoDS_Vertex start;
        TopoDS_Vertex end;
        TopExp::Vertices(edge, start, end, true);
        std::optional<Trace> trace = Open(edge, start);
        if (!trace || start.IsNull() || end.IsNull() || !(trace->first < trace->last))
            return {};

        const bool isForward = edge.Orientation() != TopAbs_REVERSED;
        std::optional<Use> sampled = Sample(*trace, edge, start, end);
        if (!sampled)
            return {};
        Use& use = *sampled;
        // A p-curve that stays at one point while its edge moves on stands for a side that the repair took for a
        // collapsed one; on a surface that is nearly collapsed there, it may still pass the tests below.
        if (use.points.front().Distance(use.points.back()) <= Precision::PConfusion() &&
            trace->InSpace(trace->first).Distance(trace->InSpace(trace->last)) > BRep_Tool::Tolerance(edge))
            return {};
        if (!EndsAt(*trace, use, isForward ? start : end, isForward ? end : start))
            return {};
        const double edgeTolerance = trace->curve ? BRep_Tool::Tolerance(edge) : BRep_Tool::Tolerance(start);
        // Where curves meet beside a vertex, the analyzer weighs the tolerances of the edges as well as the vertex's;
        // a vertex narrower than its edge, which the repair never leaves, makes that weighing unforeseeable.
        if (BRep_Tool::Tolerance(start) < edgeTolerance || BRep_Tool::Tolerance(end) < edgeTolerance)
            return {};
        if (!StaysOnTheFace(*trace, use, edgeTolerance))
            return {};
        use.reach = std::max(myUResolution, myVResolution) * edgeTolerance;
        if (!isForward) {
            std::reverse(use.points.begin(), use.points.end());
            std::reverse(use.parameters.begin(), use.parameters.end());
            std::reverse(use.slacks.begin(), use.slacks.end());
            std::reverse(use.turns.begin(), use.turns.end());
            std::reverse(use.tangents.begin(), use.tangents.end());
            for (gp_Vec2d& tangent : use.tangents)
                tangent.Reverse();
        }
        use.trace = std::move(*trace);
        return sampled;
    }

    //! The curves of an edge, or nothing where one that the analyzer needs is missing.
    std::optional<Trace> Open(const TopoDS_Edge& edge, const TopoDS_Vertex& start) const
    {
        if (!BRep_Tool::SameParameter(edge) || !BRep_Tool::SameRange(edge))
            return {};
        Trace trace;
        // An edge at a pole has no curve in space: all of it is at its vertex.
        const bool isPole = BRep_Tool::Degenerated(edge);
        if (!isPole)
            trace.curve = BRep_Tool::Curve(edge, trace.location, trace.first, trace.last);
        if (!trace.curve && !start.IsNull())
            trace.pole = BRep_Tool::Pnt(start);
        if (trace.curve && IsFar(trace))
            return {};
        // Without a p-curve of its own, a straight edge runs in a plane along the foot of its line, which is what
        // the plane's p-curve for it would be; that spares building the p-curve.
        if (myPlane && trace.curve && trace.curve->DynamicType() == STANDARD_TYPE(Geom_Line) && !HasPCurve(edge)) {
            trace.plane = &*myPlane;
            trace.isStraight = true;
            return trace;
        }

        double first2d = 0.0;
        double last2d = 0.0;
        const Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(edge, myFace, first2d, last2d);
        if (isPole) {
            trace.first = first2d;
            trace.last = last2d;
        }
        if ((!trace.curve && !(isPole && TopExp::FirstVertex(edge).IsSame(TopExp::LastVertex(edge)))) || !pcurve)
            return {};
        trace.pcurve.emplace(pcurve);
        trace.isStraight = pcurve->IsKind(STANDARD_TYPE(Geom2d_Line));
        return trace;
    }

    //! Whether the parameters of the edge lie so far from its curve's origin that the analyzer's own measures lose
    //! the digits that its tolerances need: a whole turn of a closed curve many turns from its origin can exceed its
    //! period by rounding alone, which the analyzer rejects, and crossings are found where there are none.
    static bool IsFar(const Trace& trace)
    {
        using namespace AlgoFix_Limits;
        const double farthest = std::max(std::abs(trace.first), std::abs(trace.last));
        return (farthest > kFarParameter && farthest > kFarShare * (trace.last - trace.first)) ||
               (trace.curve->IsPeriodic() &&
                trace.last - trace.first > trace.curve->Period() + Precision::PConfusion() / 2);
    }

    //! The points of the p-curve at the ends of its chords, in the direction of the edge's curve; nothing where the
    //! curve turns too often to be followed.
    static std::optional<Use> Sample(const Trace& trace, const TopoDS_Edge& edge, const TopoDS_Vertex& start,
                                     const TopoDS_Vertex& end)
    {
        Use use;
        use.edge = edge.TShape().get();
        use.start = start.TShape().get();
        use.end = end.TShape().get();
        use.endPoint = BRep_Tool::Pnt(end);
        use.endTolerance = BRep_Tool::Tolerance(end);
        if (trace.isStraight) {
            use.points = {trace.OnFace(trace.first), trace.OnFace(trace.last)};
            use.parameters = {trace.first, trace.last};
            use.turns = {0.0};
            const gp_Vec2d along = Unit(gp_Vec2d(use.points.front(), use.points.back()));
            use.tangents = {along, along};
            return use;
        }

        const std::vector<double> stations = Stations(trace);
        // Most curves need no more chords than they start with, and twice as many leaves room for some halving.
        const std::size_t expected = 2 * stations.size();
        for (auto* points : {&use.points, &use.middles})
            points->reserve(expected);
        for (auto* values : {&use.parameters, &use.turns, &use.slacks})
            values->reserve(expected);
        use.tangents.reserve(expected);
        Station previous = At(trace, stations.front());
        use.points.push_back(previous.point);
        use.parameters.push_back(previous.parameter);
        use.tangents.push_back(Unit(previous.tangent));
        const std::size_t most = kMostChords + stations.size();
        for (std::size_t i = 1; i < stations.size(); ++i) {
            const Station next = At(trace, stations[i]);
            if (!Refine(trace, previous, next, use, most))
                return {};
            previous = next;
        }
        return use;
    }

    //! Where the first chords of a p-curve end: at every knot of a spline, so that a span that bends on its own is
    //! followed, and else, or where a spline has fewer spans, at equal steps.
    static std::vector<double> Stations(const Trace& trace)
    {
        std::vector<double> stations = {trace.first};
        if (trace.pcurve->GetType() == GeomAbs_BSplineCurve) {
            const Handle(Geom2d_BSplineCurve) spline = trace.pcurve->BSpline();
            for (const double knot : spline->Knots())
                if (knot > trace.first && knot < trace.last)
                    stations.push_back(knot);
        }
        if (stations.size() < static_cast<std::size_t>(kLeastChords)) {
            stations.resize(1);
            for (int i = 1; i < kLeastChords; ++i)
                stations.push_back(std::lerp(trace.first, trace.last, static_cast<double>(i) / kLeastChords));
        }
        stations.push_back(trace.last);
        return stations;
    }

    //! A point of a p-curve with its parameter and its derivative.
    struct Station
    {
        double parameter = 0.0;
        gp_Pnt2d point;
        gp_Vec2d tangent;
    };

    static Station At(const Trace& trace, double parameter)
    {
        Station station{parameter, {}, {}};
        station.point = trace.OnFace(parameter, &station.tangent);
        return station;
    }

    static gp_Vec2d Unit(const gp_Vec2d& vector)
    {
        const double length = vector.Magnitude();
        return length > gp::Resolution() ? vector / length : gp_Vec2d();
    }

    //! How far the curve turns from the chord at one end of it; a tangent that vanishes turns it anywhere.
    static double Turn(const gp_Vec2d& tangent, const gp_Vec2d& chord)
    {
        const double lengths = tangent.Magnitude() * chord.Magnitude();
        if (lengths <= gp::Resolution())
            return chord.Magnitude() <= gp::Resolution() ? 0.0 : std::numbers::pi;
        return std::atan2(std::abs(tangent.Crossed(chord)), tangent.Dot(chord));
    }

    //! Adds the chords from `from` to `to`, halving them until the curve turns little from each one at its ends and
    //! its middle.
    static bool Refine(const Trace& trace, const Station& from, const Station& to, Use& use, std::size_t most,
                       int halvings = 0)
    {
        const gp_Vec2d chord(from.point, to.point);
        const Station middle = At(trace, (from.parameter + to.parameter) / 2);
        const double turn = std::max({Turn(from.tangent, chord), Turn(middle.tangent, chord), Turn(to.tangent, chord)});
        if (turn > kMostTurn) {
            // A cusp or a tangent that vanishes turns the curve however short the chord.
            if (halvings == kMostHalvings || use.points.size() >= most)
                return false;
            return Refine(trace, from, middle, use, most, halvings + 1) &&
                   Refine(trace, middle, to, use, most, halvings + 1);
        }
        use.points.push_back(to.point);
        use.parameters.push_back(to.parameter);
        use.middles.push_back(middle.point);
        use.turns.push_back(turn);
        use.tangents.push_back(Unit(to.tangent));
        return true;
    }

    //! Whether both ends lie at their vertices, in space and on the face.
    bool EndsAt(const Trace& trace, const Use& use, const TopoDS_Vertex& atFirst, const TopoDS_Vertex& atLast) const
    {
        using namespace AlgoFix_VertexCheck;
        for (const auto& [vertex, parameter, uv] : {std::tuple(atFirst, trace.first, use.points.front()),
                                                    std::tuple(atLast, trace.last, use.points.back())}) {
            if (!Holds(vertex, trace.InSpace(parameter)) || !Holds(vertex, OnSurface(uv)) || !KeepsToItsPoints(vertex))
                return false;
        }
        return true;
    }

    //! Whether the p-curve keeps to the edge where the analyzer compares them, and how far it may stray from each of
    //! its chords: as far as it is found from the chord's middle, or as far as its turn at the chord's ends would take
    //! it.
    bool StaysOnTheFace(const Trace& trace, Use& use, double edgeTolerance) const
    {
        if (!DeviatesWithin(trace, AlgoFix_VertexCheck::kMeasuredShare * edgeTolerance))
            return false;
        const std::size_t chords = use.points.size() - 1;
        for (std::size_t k = 0; k < chords; ++k) {
            if (trace.isStraight) {
                use.slacks.push_back(0.0);
                continue;
            }
            const gp_Pnt2d& middle = use.middles[k];
            const gp_Pnt2d& a = use.points[k];
            const gp_Pnt2d& b = use.points[k + 1];
            const gp_Pnt2d chordMiddle((a.XY() + b.XY()) / 2);
            const double turned = a.Distance(b) / 4 * std::tan(use.turns[k]);
            use.slacks.push_back(kBulge * std::max(middle.Distance(chordMiddle), turned));
        }
        use.middles.clear();
        return true;
    }

    //! How the difference between the image of a p-curve and the curve in space changes with their parameter, where
    //! their kinds decide it.
    enum class Course
    {
        Any,
        Even,     //!< evenly, so that its ends bound it
        Periodic, //!< as A + B cos t + E sin t
    };

    //! Lines on planes, and on the rulings of cylinders and cones, run evenly; circles run with their angle, as do the
    //! parallels of surfaces of revolution and the meridians of spheres and tori, which p-curves along one parameter
    //! at unit speed follow.
    Course CourseOf(const Trace& trace) const
    {
        if (!trace.curve || !trace.pcurve)
            return trace.plane ? Course::Even : Course::Any;
        const Handle(Standard_Type) kind = trace.curve->DynamicType();
        const bool isLine = kind == STANDARD_TYPE(Geom_Line);
        const bool isCircle = kind == STANDARD_TYPE(Geom_Circle);
        const GeomAbs_SurfaceType surface = myAdaptor->GetType();
        if (trace.pcurve->GetType() == GeomAbs_Circle)
            return surface == GeomAbs_Plane && isCircle ? Course::Periodic : Course::Any;
        if (trace.pcurve->GetType() != GeomAbs_Line)
            return Course::Any;
        if (surface == GeomAbs_Plane)
            return isLine ? Course::Even : Course::Any;
        const gp_Dir2d direction = trace.pcurve->Line().Direction();
        const bool alongU = std::abs(direction.Y()) <= kAxial;
        const bool alongV = std::abs(direction.X()) <= kAxial;
        const bool isRuled = surface == GeomAbs_Cylinder || surface == GeomAbs_Cone;
        const bool isRevolved = isRuled || surface == GeomAbs_Sphere || surface == GeomAbs_Torus;
        if (alongV && isRuled)
            return isLine ? Course::Even : Course::Any;
        if ((alongU && isRevolved) || (alongV && !isRuled && isRevolved))
            return isCircle ? Course::Periodic : Course::Any;
        return Course::Any;
    }

    //! Whether the image of the p-curve keeps within the distance of the curve in space at the points where the
    //! analyzer compares them. Where the difference runs evenly, its ends bound it; where it runs with an angle, three
    //! points give its terms, whose sizes bound it.
    bool DeviatesWithin(const Trace& trace, double distance) const
    {
        distance -= Slip(trace);
        if (distance < 0)
            return false;
        // Along a spline, an adaptor keeps the span that it evaluated last, which the next point mostly shares.
        std::optional<GeomAdaptor_Curve> spline;
        if (trace.curve && trace.curve->DynamicType() == STANDARD_TYPE(Geom_BSplineCurve))
            spline.emplace(trace.curve);
        const auto inSpace = [&](double parameter) {
            if (!spline)
                return trace.InSpace(parameter);
            const gp_Pnt point = spline->Value(parameter);
            return trace.location.IsIdentity() ? point : point.Transformed(trace.location.Transformation());
        };
        const auto difference = [&](double parameter) {
            return gp_Vec(OnSurface(trace.OnFace(parameter)), inSpace(parameter));
        };
        const Course course = CourseOf(trace);
        if (course == Course::Periodic) {
            const gp_Vec atZero = difference(0.0);
            const gp_Vec atHalf = difference(std::numbers::pi);
            const gp_Vec constant = (atZero + atHalf) / 2;
            const gp_Vec withCosine = (atZero - atHalf) / 2;
            const gp_Vec withSine = difference(std::numbers::pi / 2) - constant;
            if (constant.Magnitude() + std::hypot(withCosine.Magnitude(), withSine.Magnitude()) <= distance)
                return true;
        }
        const int intervals = course == Course::Even ? 1 : AlgoFix_Limits::kCheckedIntervals;
        for (int i = 0; i <= intervals; ++i)
            if (difference(std::lerp(trace.first, trace.last, static_cast<double>(i) / intervals)).Magnitude() >
                distance)
                return false;
        return true;
    }

    //! How much farther from the curve in space the analyzer may find a straight p-curve that runs within a hair of
    //! one parameter's axis than it lies. On a curved surface the analyzer takes such a p-curve for the line of
    //! constant other parameter through the p-curve's origin, which parts from the p-curve by as much as that
    //! parameter changes from the origin to the edge: much where the edge lies far from the origin.
    double Slip(const Trace& trace) const
    {
        if (!trace.pcurve || trace.pcurve->GetType() != GeomAbs_Line || myPlane)
            return 0.0;
        const gp_Dir2d direction = trace.pcurve->Line().Direction();
        const bool alongV = std::abs(direction.X()) < std::abs(direction.Y());
        const double minor = std::abs(alongV ? direction.X() : direction.Y());
        if (minor == 0.0 || minor > kNearlyAxial)
            return 0.0;
        // The p-curve's parameter is 0 at the origin of its line.
        const double climb = minor * std::max(std::abs(trace.first), std::abs(trace.last));
        double speed = 1.0 / (alongV ? myUResolution : myVResolution);
        for (const double parameter : {trace.first, trace.last}) {
            const gp_Pnt2d uv = trace.OnFace(parameter);
            gp_Pnt point;
            gp_Vec inU;
            gp_Vec inV;
            myAdaptor->D1(uv.X(), uv.Y(), point, inU, inV);
            speed = std::max(speed, (alongV ? inU : inV).Magnitude());
        }
        return climb * speed;
    }

    //! At most how far apart in space the images of two points of the face lie.
    double InSpaceAtMost(const gp_Pnt2d& one, const gp_Pnt2d& other) const
    {
        return std::abs(one.X() - other.X()) / myUResolution + std::abs(one.Y() - other.Y()) / myVResolution;
    }

    std::vector<gp_Pnt2d> Polygon(const std::vector<Use>& loop) const
    {
        std::vector<gp_Pnt2d> polygon;
        for (const Use& use : loop)
            polygon.insert(polygon.end(), use.points.begin(), use.points.end() - 1);
        return polygon;
    }

    //! An edge there and back, or two straight ones between the same vertices, which some files give as a face,
    //! encloses nothing and so runs neither way.
    static bool IsThereAndBack(const std::vector<Use>& loop)
    {
        const auto isStraight = [](const Use& use) { return use.points.size() == 2; };
        return loop.size() == 2 && (loop[0].edge == loop[1].edge || (isStraight(loop[0]) && isStraight(loop[1])));
    }

    //! The widest loop runs anticlockwise, with the material on its left, and every other one clockwise inside it.
    bool RunTheRightWay() const
    {
        std::vector<std::vector<gp_Pnt2d>> polygons;
        std::vector<double> areas;
        for (const auto& loop : myLoops) {
            if (IsThereAndBack(loop))
                continue;
            polygons.push_back(Polygon(loop));
            areas.push_back(SignedArea(polygons.back()));
        }
        if (areas.empty())
            return true;
        const auto widest = static_cast<std::size_t>(
            std::distance(areas.begin(), std::max_element(areas.begin(), areas.end(), [](double a, double b) {
                              return std::abs(a) < std::abs(b);
                          })));
        if (!(areas[widest] > 0))
            return false;
        for (std::size_t i = 0; i < polygons.size(); ++i)
            if (i != widest && !(areas[i] < 0 && Encloses(polygons[widest], polygons[i].front())))
                return false;
        return true;
    }

    //! How chords may clash: not at all, only beside the vertex where their uses meet, or elsewhere.
    enum class Clash
    {
        None,
        AtCorner,
        Elsewhere
    };

    //! Whether no chords come closer than the p-curves that they follow may be apart, or than their edges' tolerances
    //! let them, where the analyzer could find a crossing, other than beside a vertex where two uses meet: chords of
    //! two uses, and chords of one use that do not follow each other. Marks the loops with chords that may clash
    //! beside a vertex, where what they share does not lie well inside its tolerance.
    bool Cross(std::vector<bool>& atCorners) const
    {
        std::size_t useCount = 0;
        std::size_t chordCount = 0;
        for (const auto& loop : myLoops) {
            useCount += loop.size();
            for (const Use& use : loop)
                chordCount += use.slacks.size();
        }
        std::vector<Chord> chords;
        chords.reserve(chordCount);
        std::vector<std::pair<int, int>> neighbours; // the previous and the next use in the loop
        neighbours.reserve(useCount);
        std::vector<const Use*> uses;
        uses.reserve(useCount);
        std::vector<std::size_t> loopOfUse;
        loopOfUse.reserve(useCount);
        double extent = 0.0;
        for (std::size_t l = 0; l < myLoops.size(); ++l) {
            const auto& loop = myLoops[l];
            const int base = static_cast<int>(neighbours.size());
            const int count = static_cast<int>(loop.size());
            for (int i = 0; i < count; ++i) {
                const Use& use = loop[static_cast<std::size_t>(i)];
                uses.push_back(&use);
                loopOfUse.push_back(l);
                neighbours.emplace_back(base + (i + count - 1) % count, base + (i + 1) % count);
                const int last = static_cast<int>(use.slacks.size()) - 1;
                for (int j = 0; j <= last; ++j) {
                    const auto k = static_cast<std::size_t>(j);
                    chords.push_back({use.points[k], use.points[k + 1], use.slacks[k], use.tangents[k],
                                      use.tangents[k + 1], use.reach, base + i, j, j == last});
                    extent = std::max(extent, use.points[k].XY().Modulus());
                }
            }
        }
        const double noise = 1e-12 * (1.0 + extent);

        const auto margin = [](const Chord& chord) { return chord.slack + chord.reach; };
        const auto left = [&](const Chord& chord) { return std::min(chord.a.X(), chord.b.X()) - margin(chord); };
        const auto right = [&](const Chord& chord) { return std::max(chord.a.X(), chord.b.X()) + margin(chord); };
        std::sort(chords.begin(), chords.end(), [&](const Chord& p, const Chord& q) { return left(p) < left(q); });
        std::vector<const Chord*> open;
        for (const Chord& chord : chords) {
            std::erase_if(open, [&](const Chord* other) { return right(*other) < left(chord) - noise; });
            for (const Chord* other : open) {
                const Clash clash = ClashOf(chord, *other, neighbours, uses, noise);
                if (clash == Clash::Elsewhere)
                    return false;
                if (clash == Clash::AtCorner)
                    atCorners[loopOfUse[static_cast<std::size_t>(chord.use)]] = true;
            }
            open.push_back(&chord);
        }
        return true;
    }

    Clash ClashOf(const Chord& p, const Chord& q, const std::vector<std::pair<int, int>>& neighbours,
                  const std::vector<const Use*>& uses, double noise) const
    {
        const double reach = p.slack + q.slack + p.reach + q.reach + noise;
        if (std::max(p.a.Y(), p.b.Y()) + reach < std::min(q.a.Y(), q.b.Y()) ||
            std::max(q.a.Y(), q.b.Y()) + reach < std::min(p.a.Y(), p.b.Y()))
            return Clash::None;
        if (Distance(p, q) > reach)
            return Clash::None;
        const auto use = [&](int index) -> const Use& { return *uses[static_cast<std::size_t>(index)]; };
        if (p.use == q.use)
            return ClashWithin(p, q, use(p.use));

        const auto& [before, after] = neighbours[static_cast<std::size_t>(p.use)];
        if (q.use != after && q.use != before)
            return Clash::Elsewhere;
        // In a loop of two uses, each follows the other, and the chords may meet at either vertex.
        if ((q.use == after && IsCoveredAtJoint(p, q, use(p.use), use(q.use))) ||
            (q.use == before && IsCoveredAtJoint(q, p, use(q.use), use(p.use))))
            return Clash::None;
        return Clash::AtCorner;
    }

    //! Chords of one use that come near each other: those that follow each other share a point by design; the last
    //! and the first of a closed edge meet at its vertex.
    Clash ClashWithin(const Chord& p, const Chord& q, const Use& use) const
    {
        const Chord& first = p.index < q.index ? p : q;
        const Chord& second = p.index < q.index ? q : p;
        if (second.index - first.index == 1)
            return Clash::None;
        if (use.start != use.end || !second.isLast || first.index != 0)
            return Clash::Elsewhere;
        return IsCoveredAtJoint(second, first, use, use) ? Clash::None : Clash::AtCorner;
    }

    //! Whether what two chords share, the one of a use that ends at a vertex and the other of the use that starts
    //! there, is the vertex's own: the place where they come nearest, or cross, lies close to where both uses end and
    //! well inside the vertex's tolerance. Near the vertex each curve keeps between its tangent there and its chord,
    //! or a little beyond the chord where it bends back within the chord's span; where both chords are the ones at
    //! the vertex, curves whose ranges of direction, seen from the vertex, overlap or nearly meet may cross there.
    bool IsCoveredAtJoint(const Chord& p, const Chord& q, const Use& ending, const Use& starting) const
    {
        const gp_Pnt2d& end2d = ending.points.back();
        const gp_Pnt2d& start2d = starting.points.front();
        const auto [onP, onQ] = Nearest(p, q);
        // A contact where both uses end is the corner itself, whose ends are measured against the vertex already.
        const double atTheEnds = kAtTheEnds * ending.endTolerance;
        const auto isAtTheEnds = [&](const gp_Pnt2d& contact) {
            return InSpaceAtMost(contact, end2d) <= atTheEnds && InSpaceAtMost(contact, start2d) <= atTheEnds;
        };
        if (!isAtTheEnds(onP) || !isAtTheEnds(onQ)) {
            const gp_Pnt end = OnSurface(end2d);
            const gp_Pnt start = OnSurface(start2d);
            for (const auto& [contact, chord, use] : {std::tuple(onP, &p, &ending), std::tuple(onQ, &q, &starting)}) {
                const gp_Pnt onSurface = OnSurface(contact);
                if (!AlgoFix_VertexCheck::Covers(ending.endPoint, ending.endTolerance, end, start, onSurface,
                                                 OnCurve(*use, *chord, contact, onSurface)))
                    return false;
            }
        }
        if (!p.isLast || q.index != 0)
            return true;

        const gp_Vec2d base = -p.atB;
        const gp_Vec2d back(p.b, p.a);
        const gp_Vec2d on(q.a, q.b);
        if (base.SquareMagnitude() == 0 || q.atA.SquareMagnitude() == 0 || back.SquareMagnitude() == 0 ||
            on.SquareMagnitude() == 0)
            return false;
        const auto directions = [&](const gp_Vec2d& tangent, const gp_Vec2d& chord) {
            const double start = base.Angle(tangent);
            const double end = start + kSpread * tangent.Angle(chord);
            return std::pair(std::min(start, end), std::max(start, end));
        };
        const auto [pLow, pHigh] = directions(base, back);
        const auto [qLow, qHigh] = directions(q.atA, on);
        const double apart = std::max(qLow - pHigh, pLow - qHigh);
        if (apart <= kAngularNoise)
            return false;
        // Curves that leave ends a gap apart in nearly one direction can still meet where the gap closes, as far
        // beyond the ends as the gap over the sine of the angle between them.
        const double gap = p.b.Distance(q.a);
        const double beyond = gap / std::sin(std::min(apart, std::numbers::pi / 2)) - gap;
        return beyond <= AlgoFix_VertexCheck::kSureShare * std::min(myUResolution, myVResolution) * ending.endTolerance;
    }

    //! Where the analyzer takes a contact on a chord of the use to lie: on the edge's curve in space, at the contact's
    //! parameter. That parameter is taken from where the contact lies along the chord, and the contact's image on the
    //! surface is moved by how far the curve lies from the surface at it, which changes slowly along the edge, so that
    //! an error in the parameter hardly moves the point.
    gp_Pnt OnCurve(const Use& use, const Chord& chord, const gp_Pnt2d& contact, const gp_Pnt& onSurface) const
    {
        const auto k = static_cast<std::size_t>(chord.index);
        const double parameter =
            std::lerp(use.parameters[k], use.parameters[k + 1], ShareAlong(contact, chord.a, chord.b));
        return onSurface.Translated(gp_Vec(OnSurface(use.trace.OnFace(parameter)), use.trace.InSpace(parameter)));
    }

    TopoDS_Face myFace;
    Handle(Geom_Surface) mySurface;
    std::optional<GeomAdaptor_Surface> myAdaptor; //!< of `mySurface`, which keeps the span that it evaluated last
    TopLoc_Location myLocation;
    double myUResolution = 0.0;
    double myVResolution = 0.0;
    std::optional<gp_Pln> myPlane; //!< where the face lies, if on a plane
    std::vector<std::vector<Use>> myLoops;
    std::vector<TopoDS_Shape> myWires; //!< of the loops
    std::vector<Joint> myJoints;
};

} // namespace

AlgoFix_FaceDoubt AlgoFix_DoubtOf(const TopoDS_Face& face)
{
    try {
        return FaceTest(face).Run();
    } catch (const Standard_Failure&) {
        return {};
    }
}

bool AlgoFix_LooksValid(const TopoDS_Face& face)
{
    return AlgoFix_DoubtOf(face).isSure;
}

bool AlgoFix_FitsFace(const TopoDS_Edge& edge, const TopoDS_Face& face)
{
    try {
        FaceTest test(face);
        return test.Load() && test.Fits(TopoDS::Edge(edge.Oriented(TopAbs_FORWARD)));
    } catch (const Standard_Failure&) {
        return false;
    }
}

} // namespace orvek::internal
