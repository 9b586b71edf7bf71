#include <AlgoFix/AlgoFix_CornerCrossings.hpp>

#include <AlgoFix/AlgoFix_Limits.hpp>
#include <AlgoFix/AlgoFix_Validity.hpp>

#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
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

//! Tolerances are checked at sampled points, so they are given a little more than is measured.
constexpr double kMargin = 1.1;

//! An edge of a loop with its p-curve on the face, trimmed to the edge.
struct Side
{
    TopoDS_Edge edge;
    TopoDS_Vertex end; //!< as the loop runs
    Handle(Geom2d_Curve) pcurve;
    double length = 0.0;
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
        sides.push_back({edge, end, new Geom2d_TrimmedCurve(pcurve, first, last), length});
    }
    if (wire.Orientation() == TopAbs_REVERSED)
        std::reverse(sides.begin(), sides.end());
    return sides;
}

//! How far from the vertex that they share the p-curves of two sides cross at the farthest, within the reach; zero
//! where they do not cross beyond its tolerance, and nothing where they cross farther than the reach.
std::optional<double> FarthestCrossing(const Side& one, const Side& next, const Geom_Surface& surface,
                                       const TopLoc_Location& location)
{
    const gp_Pnt corner = BRep_Tool::Pnt(one.end);
    const double tolerance = BRep_Tool::Tolerance(one.end);
    const double reach = AlgoFix_Limits::kCrossingShare * std::min(one.length, next.length);
    const Geom2dAPI_InterCurveCurve crossings(one.pcurve, next.pcurve, Precision::PConfusion());
    if (crossings.NbSegments() > 0)
        return {};
    double farthest = 0.0;
    for (int i = 1; i <= crossings.NbPoints(); ++i) {
        const gp_Pnt2d uv = crossings.Point(i);
        const gp_Pnt point = surface.Value(uv.X(), uv.Y()).Transformed(location.Transformation());
        const double distance = point.Distance(corner);
        if (distance <= tolerance)
            continue;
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
                const std::optional<double> crossing = FarthestCrossing(sides[i], next, *surface, location);
                if (!crossing)
                    return false;
                if (*crossing > 0)
                    widenings.emplace_back(sides[i].end, kMargin * *crossing);
            }
        }
        if (widenings.empty())
            return false;

        std::vector<double> before;
        for (const auto& [vertex, tolerance] : widenings) {
            auto& data = static_cast<BRep_TVertex&>(*vertex.TShape());
            before.push_back(data.Tolerance());
            data.UpdateTolerance(tolerance);
        }
        if (AlgoFix_FaceFault(face).empty())
            return true;
        for (std::size_t i = widenings.size(); i-- > 0;)
            static_cast<BRep_TVertex&>(*widenings[i].first.TShape()).Tolerance(before[i]);
        return false;
    } catch (const Standard_Failure&) {
        return false;
    }
}

} // namespace orvek::internal
