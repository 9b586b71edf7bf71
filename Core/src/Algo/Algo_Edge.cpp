#include <Algo/Algo_Edge.hpp>

#include <Algo/Algo_CurveOnSurfaceAdaptor.hpp>
#include <Algo/Algo_Limits.hpp>
#include <Algo/Algo_ShapeLock.hpp>
#include <AlgoProject/AlgoProject_PointOnCurve.hpp>

#include <BRep_Builder.hxx>
#include <BRep_CurveOnClosedSurface.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_CompCurveToBSplineCurve.hxx>
#include <GeomLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>

#include <algorithm>
#include <cmath>

namespace orvek::internal {
namespace {

const double kConfusion = Precision::Confusion();

//! The piece of a curve between two points; `turned` when the first point lies at `last`.
struct Arc
{
    Handle(Geom_Curve) curve;
    double first = 0.0;
    double last = 0.0;
    bool turned = false;
};

//! Where a point lies on a curve.
struct Foot
{
    double parameter = 0.0;
    double gap = 0.0;
};

Foot Project(const Adaptor3d_Curve& curve, const gp_Pnt& point)
{
    Foot foot;
    foot.gap = AlgoProject_PointOnCurve::Perform(curve, point, kConfusion, foot.parameter);
    return foot;
}

bool Coincide(const gp_Pnt& start, const gp_Pnt& end)
{
    return start.Distance(end) <= kConfusion;
}

Arc ArcOnPeriodicCurve(const Handle(Geom_Curve) & curve, const gp_Pnt& start, const gp_Pnt& end)
{
    const GeomAdaptor_Curve adaptor(curve);
    const double period = curve->Period();
    double first = Project(adaptor, start).parameter;
    if (curve->LastParameter() - first < Precision::PConfusion())
        first = curve->FirstParameter();
    if (Coincide(start, end))
        return {curve, first, first + period};

    double span = Project(adaptor, end).parameter - first;
    span -= period * std::floor(span / period);
    return {curve, first, first + (span < Precision::PConfusion() ? period : span)};
}

//! Joins the two pieces on either side of a closed curve's origin.
Arc ArcAcrossOrigin(const Handle(Geom_Curve) & curve, double from, double to)
{
    const auto piece = [&](double first, double last) {
        return GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(curve, first, last));
    };
    const Handle(Geom_BSplineCurve) head = piece(from, curve->LastParameter());
    const Handle(Geom_BSplineCurve) tail = piece(curve->FirstParameter(), to);
    const double opening = head->EndPoint().Distance(tail->StartPoint());

    GeomConvert_CompCurveToBSplineCurve joiner(head);
    if (!joiner.Add(tail, 2 * opening + kConfusion, true, false, Geom_BSplineCurve::MaxDegree()))
        return {};
    const Handle(Geom_Curve) joined = joiner.BSplineCurve().get();
    return {joined, joined->FirstParameter(), joined->LastParameter()};
}

//! The feet of two points that should follow each other on a curve.
Arc ArcBetween(const Handle(Geom_Curve) & curve, double from, double to)
{
    if (std::abs(to - from) >= Precision::PConfusion())
        return {curve, std::min(from, to), std::max(from, to), from > to};

    // An edge without length still links its loop, and is the repair's to remove.
    const double first = std::max(curve->FirstParameter(), from - kConfusion / 2);
    return {curve, first, std::min(curve->LastParameter(), from + kConfusion / 2)};
}

Arc ArcOnBoundedCurve(const Handle(Geom_Curve) & curve, const gp_Pnt& start, const gp_Pnt& end)
{
    const double first = curve->FirstParameter();
    const double last = curve->LastParameter();
    const gp_Pnt head = curve->Value(first);
    const gp_Pnt tail = curve->Value(last);

    // Nearly every curve was cut for its edge, which spares the search.
    constexpr double kExportNoise = 1e-5;
    if (start.Distance(head) <= kExportNoise && end.Distance(tail) <= kExportNoise)
        return {curve, first, last};

    const GeomAdaptor_Curve adaptor(curve);
    Foot from = Project(adaptor, start);
    Foot to = Coincide(start, end) ? from : Project(adaptor, end);
    const auto liesAt = [](const gp_Pnt& point, const Foot& foot, const gp_Pnt& curveEnd, double slack) {
        return point.Distance(curveEnd) <= 2 * foot.gap + slack;
    };

    // On a curve that closes, a point at the origin is at either end.
    const double opening = head.Distance(tail);
    const double size = head.Distance(curve->Value((first + last) / 2));
    constexpr double kMaxOpeningShare = 1e-3;
    const bool closed = opening <= kConfusion + kMaxOpeningShare * size;
    const double slack = closed ? kExportNoise + opening : kConfusion;
    if (liesAt(start, from, head, slack))
        from.parameter = first;
    if (liesAt(end, to, tail, slack))
        to.parameter = last;

    const double margin = Precision::PConfusion();
    if (closed && to.parameter < from.parameter + margin && from.parameter < last - margin &&
        to.parameter > first + margin)
        return ArcAcrossOrigin(curve, from.parameter, to.parameter);
    return ArcBetween(curve, from.parameter, to.parameter);
}

Arc FindArc(const Handle(Geom_Curve) & curve, const gp_Pnt& start, const gp_Pnt& end)
{
    // A trimmed curve reports the periodicity of its basis, and the vertices do the trimming anyway.
    const auto* trimmed = dynamic_cast<const Geom_TrimmedCurve*>(curve.get());
    if (curve->IsPeriodic())
        return ArcOnPeriodicCurve(trimmed ? trimmed->BasisCurve() : curve, start, end);
    if (!Precision::IsInfinite(curve->FirstParameter()) && !Precision::IsInfinite(curve->LastParameter()))
        return ArcOnBoundedCurve(curve, start, end);

    const GeomAdaptor_Curve adaptor(curve);
    return ArcBetween(curve, Project(adaptor, start).parameter, Project(adaptor, end).parameter);
}

//! The arc of a line whose parameters lie far from its origin moved onto a line of its own that starts at the arc, so
//! that the edge, and the p-curves that are made along it, keep their digits.
Arc NearOrigin(const Arc& arc)
{
    const auto* trimmed = dynamic_cast<const Geom_TrimmedCurve*>(arc.curve.get());
    const auto* line = dynamic_cast<const Geom_Line*>(trimmed ? trimmed->BasisCurve().get() : arc.curve.get());
    if (!line || !Algo_Limits::IsFar(arc.first, arc.last))
        return arc;
    return {new Geom_Line(line->Value(arc.first), line->Position().Direction()), 0.0, arc.last - arc.first, arc.turned};
}

//! A gap that is large both in itself and for the edge is no inaccuracy: the vertex belongs elsewhere.
bool IsPlausibleGap(double gap, const Arc& arc)
{
    constexpr double kAlwaysPlausible = 1.0;
    constexpr double kMaxShare = 0.2;
    if (gap <= kAlwaysPlausible)
        return true;
    return gap <= kMaxShare * arc.curve->Value(arc.first).Distance(arc.curve->Value((arc.first + arc.last) / 2));
}

void AddVertex(TopoDS_Edge& edge, const TopoDS_Vertex& vertex, TopAbs_Orientation side, double gap)
{
    // The margin keeps the gap covered when it is measured again with other rounding.
    constexpr double kMargin = 1.001;
    const BRep_Builder builder;
    const Algo_ShapeLock lock(vertex);
    builder.UpdateVertex(vertex, gap * kMargin);
    builder.Add(edge, vertex.Oriented(side));
}

TopoDS_Edge MakeEdgeOnArc(const Arc& arc, const TopoDS_Vertex& atFirst, const TopoDS_Vertex& atLast)
{
    if (!arc.curve || !(arc.first < arc.last) || !Algo_Limits::IsInRange(arc.first) ||
        !Algo_Limits::IsInRange(arc.last))
        return {};
    const double firstGap = BRep_Tool::Pnt(atFirst).Distance(arc.curve->Value(arc.first));
    const double lastGap = BRep_Tool::Pnt(atLast).Distance(arc.curve->Value(arc.last));
    if (!IsPlausibleGap(firstGap, arc) || !IsPlausibleGap(lastGap, arc))
        return {};

    const BRep_Builder builder;
    TopoDS_Edge edge;
    builder.MakeEdge(edge, arc.curve, kConfusion);
    builder.Range(edge, arc.first, arc.last);
    AddVertex(edge, atFirst, TopAbs_FORWARD, firstGap);
    AddVertex(edge, atLast, TopAbs_REVERSED, lastGap);
    edge.Closed(atFirst.IsSame(atLast));
    return edge;
}

//! An edge over the curve from `first` to `last`, with vertices of its own.
TopoDS_Edge MakeFreeEdge(const Handle(Geom_Curve) & curve, double first, double last)
{
    const Arc arc{curve, first, last};
    if (!Algo_Limits::IsInRange(arc.first) || !Algo_Limits::IsInRange(arc.last))
        return {};
    const gp_Pnt start = curve->Value(arc.first);
    const gp_Pnt end = curve->Value(arc.last);
    if (!Algo_Limits::IsInRange(start) || !Algo_Limits::IsInRange(end))
        return {};

    TopoDS_Vertex atFirst;
    BRep_Builder().MakeVertex(atFirst, start, kConfusion);
    TopoDS_Vertex atLast = atFirst;
    if (!Coincide(start, end))
        BRep_Builder().MakeVertex(atLast, end, kConfusion);
    return MakeEdgeOnArc(arc, atFirst, atLast);
}

//! A seam's first p-curve serves the forward edge, which has the face, and so the other p-curve, on its left.
Handle(BRep_GCurve) MakeSeam(const BRep_GCurve& known, const Handle(Geom2d_Curve) & other)
{
    const double middle = (known.First() + known.Last()) / 2;
    gp_Pnt2d point;
    gp_Vec2d tangent;
    known.PCurve()->D1(middle, point, tangent);
    const gp_Pnt2d otherPoint = other->Value(std::clamp(middle, other->FirstParameter(), other->LastParameter()));
    const bool knownIsForward = tangent.Crossed(gp_Vec2d(point, otherPoint)) >= 0;

    const Handle(BRep_GCurve) seam =
        new BRep_CurveOnClosedSurface(knownIsForward ? known.PCurve() : other, knownIsForward ? other : known.PCurve(),
                                      known.Surface(), known.Location(), GeomAbs_C0);
    seam->SetRange(known.First(), known.Last());
    return seam;
}

} // namespace

namespace {

//! The edge along the curve between the vertices; `nearOrigin` lets it have a line of its own nearer the arc.
TopoDS_Edge MakeEdgeBetween(const Handle(Geom_Curve) & curve, const std::array<TopoDS_Vertex, 2>& vertices,
                            bool reversed, bool nearOrigin)
{
    const TopoDS_Vertex& start = vertices[reversed ? 1 : 0];
    const TopoDS_Vertex& end = vertices[reversed ? 0 : 1];
    Arc arc = FindArc(curve, BRep_Tool::Pnt(start), BRep_Tool::Pnt(end));
    if (nearOrigin)
        arc = NearOrigin(arc);

    // An open curve leaves one way between two points, whatever the flag says.
    TopoDS_Edge edge = arc.turned ? MakeEdgeOnArc(arc, end, start) : MakeEdgeOnArc(arc, start, end);
    if (reversed != arc.turned)
        edge.Reverse();
    return edge;
}

} // namespace

TopoDS_Edge Algo_Edge::MakeEdge(const Handle(Geom_Curve) & curve, const std::array<TopoDS_Vertex, 2>& vertices,
                                bool reversed)
{
    return MakeEdgeBetween(curve, vertices, reversed, true);
}

bool Algo_Edge::MakeEdge(const Handle(Geom_Curve) & curve, TopoDS_Edge& edge)
{
    edge = MakeFreeEdge(curve, curve->FirstParameter(), curve->LastParameter());
    return !edge.IsNull();
}

TopoDS_Edge Algo_Edge::MakeEdge(const Handle(Geom2d_Curve) & curve, const Handle(Geom_Surface) & surface,
                                const std::array<TopoDS_Vertex, 2>& vertices, bool reversed)
{
    // The piece between the vertices, found on the curve on the surface, is lifted into space and cut again there.
    const Algo_CurveOnSurfaceAdaptor onSurface(curve, surface);
    double from = Project(onSurface, BRep_Tool::Pnt(vertices[reversed ? 1 : 0])).parameter;
    double to = Project(onSurface, BRep_Tool::Pnt(vertices[reversed ? 0 : 1])).parameter;
    if (curve->IsPeriodic()) {
        to -= curve->Period() * std::floor((to - from) / curve->Period());
        if (to - from < Precision::PConfusion())
            to += curve->Period();
    } else if (to < from) {
        std::swap(from, to);
    }
    if (!(from < to))
        return {};

    TopoDS_Edge piece;
    if (!MakeEdge(new Geom2d_TrimmedCurve(curve, from, to), surface, piece))
        return {};
    double first = 0.0;
    double last = 0.0;
    const Handle(Geom_Curve) curve3d = BRep_Tool::Curve(piece, first, last);
    // The p-curve keeps its parameters, which the curve in space must share.
    TopoDS_Edge edge = MakeEdgeBetween(new Geom_TrimmedCurve(curve3d, first, last), vertices, reversed, false);
    if (edge.IsNull() || !AddPCurve(edge, curve, surface))
        return {};
    return edge;
}

bool Algo_Edge::MakeEdge(const Handle(Geom2d_Curve) & curve, const Handle(Geom_Surface) & surface, TopoDS_Edge& edge)
{
    constexpr double kAccuracy = 1e-6;
    const double first = curve->FirstParameter();
    const double last = curve->LastParameter();
    if (!Algo_Limits::IsInRange(first) || !Algo_Limits::IsInRange(last))
        return false;

    Algo_CurveOnSurfaceAdaptor onSurface(curve, surface);
    Handle(Geom_Curve) curve3d;
    double maxDeviation = 0.0;
    double meanDeviation = 0.0;
    GeomLib::BuildCurve3d(kAccuracy, onSurface, first, last, curve3d, maxDeviation, meanDeviation);
    if (!curve3d)
        return false;

    // On a plane the 3D curve is the lifted 2D one, which may run on past the piece: a line, or a whole circle.
    if (curve3d->IsPeriodic())
        edge = MakeFreeEdge(curve3d, first, last);
    else
        edge =
            MakeFreeEdge(curve3d, std::max(first, curve3d->FirstParameter()), std::min(last, curve3d->LastParameter()));
    return !edge.IsNull() && AddPCurve(edge, curve, surface);
}

bool Algo_Edge::AddPCurve(const TopoDS_Edge& edge, const Handle(Geom2d_Curve) & curve,
                          const Handle(Geom_Surface) & surface)
{
    const Algo_ShapeLock lock(edge);
    BRep_TEdge& data = static_cast<BRep_TEdge&>(*edge.TShape());
    const TopLoc_Location location = edge.Location().Inverted();
    for (Handle(BRep_CurveRepresentation) & known : data.ChangeCurves()) {
        if (!known->IsCurveOnSurface(surface, location))
            continue;
        if (known->IsCurveOnClosedSurface())
            return false;
        known = MakeSeam(static_cast<const BRep_GCurve&>(*known), curve);
        return true;
    }

    double first = 0.0;
    double last = 0.0;
    BRep_Tool::Range(edge, first, last);
    const double margin = Precision::PConfusion();
    if (!curve->IsPeriodic() && (first < curve->FirstParameter() - margin || last > curve->LastParameter() + margin)) {
        first = curve->FirstParameter();
        last = curve->LastParameter();
        data.SameRange(false);
    }

    const Handle(BRep_GCurve) added = new BRep_CurveOnSurface(curve, surface, location);
    added->SetRange(first, last);
    data.ChangeCurves().Append(added);
    data.SameParameter(false);
    return true;
}

} // namespace orvek::internal
