#include <AlgoFix/AlgoFix_CornerCrossings.hpp>

#include <AlgoFix/AlgoFix_Limits.hpp>
#include <AlgoFix/AlgoFix_Validity.hpp>
#include <AlgoFix/AlgoFix_VertexCheck.hpp>

#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <IntRes2d_IntersectionPoint.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <optional>
#include <vector>

namespace orvek::internal {
namespace {

//! How far a vertex's tolerance is widened beyond the contact that it must cover, tried in turn until the analyzer
//! accepts the face. The analyzer judges a contact near a vertex by tolerances of its own, so that a little more than
//! the contact's distance can be too little; the last makes the face's cheap test sure of the contact.
constexpr double kWidenings[] = {1.1, 1.5, 2.0};
static_assert(kWidenings[2] * AlgoFix_VertexCheck::kSureShare >= 1.0);

//! Curves that end within the tolerance of their vertex, and leave it at an angle that is not sharp, meet within about
//! twice that of it however short they are: such a contact belongs to the vertex's own gaps.
constexpr double kReachPerTolerance = 2.0;

//! An edge of a loop with its p-curve on the face, trimmed to the edge.
struct Side
{
    TopoDS_Edge edge;
    TopoDS_Vertex end; //!< as the loop runs
    Handle(Geom_Curve) curve;
    Handle(Geom2d_Curve) pcurve;
    double length = 0.0;
    gp_Pnt2d start2d; //!< the ends of the p-curve, as the loop runs
    gp_Pnt2d end2d;
};

std::vector<Side> Sides(const TopoDS_Shape& wire, const TopoDS_Face& face)
{
    std::vector<Side> sides;
    for (TopoDS_Iterator child(wire); child.More(); child.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(child.Value());
        double first = 0.0;
        double last = 0.0;
        const Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(edge, face, first, last);
        const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
        if (!pcurve || !curve || BRep_Tool::Degenerated(edge) || !(first < last))
            return {};
        TopoDS_Vertex start;
        TopoDS_Vertex end;
        TopExp::Vertices(edge, start, end, true);
        if (end.IsNull())
            return {};
        const double length = GCPnts_AbscissaPoint::Length(GeomAdaptor_Curve(curve, first, last));
        const bool isForward = edge.Orientation() != TopAbs_REVERSED;
        const gp_Pnt2d from = pcurve->Value(isForward ? first : last);
        const gp_Pnt2d to = pcurve->Value(isForward ? last : first);
        sides.push_back({edge, end, curve, new Geom2d_TrimmedCurve(pcurve, first, last), length, from, to});
    }
    if (wire.Orientation() == TopAbs_REVERSED)
        std::reverse(sides.begin(), sides.end());
    return sides;
}

//! How far the vertex that two sides share must reach to cover where their p-curves cross or touch: from the
//! vertex, and from where each p-curve ends there. Zero where the face's cheap test takes every contact for the
//! vertex's own, and nothing where one lies farther than the reach.
std::optional<double> FarthestContact(const Side& one, const Side& next, const Geom_Surface& surface,
                                      const TopLoc_Location& location)
{
    const auto onSurface = [&](const gp_Pnt2d& uv) {
        return surface.Value(uv.X(), uv.Y()).Transformed(location.Transformation());
    };
    const gp_Pnt corner = BRep_Tool::Pnt(one.end);
    const double tolerance = BRep_Tool::Tolerance(one.end);
    const gp_Pnt end = onSurface(one.end2d);
    const gp_Pnt start = onSurface(next.start2d);
    const double reach =
        std::max(AlgoFix_Limits::kCrossingShare * std::min(one.length, next.length), kReachPerTolerance * tolerance);
    const Geom2dAPI_InterCurveCurve crossings(one.pcurve, next.pcurve, Precision::PConfusion());
    if (crossings.NbSegments() > 0)
        return {};
    double farthest = 0.0;
    for (int i = 1; i <= crossings.NbPoints(); ++i) {
        // The analyzer measures a contact in space on the edges' curves, at its parameters on them.
        const IntRes2d_IntersectionPoint& crossing = crossings.Intersector().Point(i);
        const gp_Pnt point = onSurface(crossing.Value());
        const gp_Pnt onOne = one.curve->Value(crossing.ParamOnFirst());
        const gp_Pnt onNext = next.curve->Value(crossing.ParamOnSecond());
        if (AlgoFix_VertexCheck::Covers(corner, tolerance, end, start, point, onOne) &&
            AlgoFix_VertexCheck::Covers(corner, tolerance, end, start, point, onNext))
            continue;
        const double distance = std::max({point.Distance(corner), point.Distance(end), point.Distance(start),
                                          onOne.Distance(corner), onNext.Distance(corner)});
        if (distance > reach)
            return {};
        farthest = std::max(farthest, distance);
    }
    return farthest;
}

} // namespace

bool AlgoFix_CoverCrossingsAtCorners(const TopoDS_Face& face)
{
    try {
        TopLoc_Location location;
        const Handle(Geom_Surface) surface = BRep_Tool::Surface(face, location);
        if (!surface)
            return false;

        std::vector<std::pair<TopoDS_Vertex, double>> widenings;
        for (TopoDS_Iterator wire(face); wire.More(); wire.Next()) {
            const std::vector<Side> sides = Sides(wire.Value(), face);
            for (std::size_t i = 0; sides.size() > 1 && i < sides.size(); ++i) {
                const Side& next = sides[(i + 1) % sides.size()];
                const std::optional<double> contact = FarthestContact(sides[i], next, *surface, location);
                if (!contact)
                    return false;
                if (*contact > 0)
                    widenings.emplace_back(sides[i].end, *contact);
            }
        }
        if (widenings.empty())
            return false;

        std::vector<double> before;
        for (const auto& [vertex, contact] : widenings)
            before.push_back(BRep_Tool::Tolerance(vertex));
        // Only the analyzer may accept the face: its cheap test may still doubt a contact that it covers.
        for (const double widening : kWidenings) {
            for (const auto& [vertex, contact] : widenings)
                static_cast<BRep_TVertex&>(*vertex.TShape())
                    .UpdateTolerance(std::min(widening * contact, AlgoFix_Limits::kLargestTolerance));
            if (AlgoFix_Fault(face).empty())
                return true;
        }
        for (std::size_t i = widenings.size(); i-- > 0;)
            static_cast<BRep_TVertex&>(*widenings[i].first.TShape()).Tolerance(before[i]);
        return false;
    } catch (const Standard_Failure&) {
        return false;
    }
}

} // namespace orvek::internal
