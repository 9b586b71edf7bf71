#include <STEPWGGeom/STEPWGGeom_FaceGeometry.hpp>

#include <Algo/Algo_Limits.hpp>
#include <AlgoProject/AlgoProject_PointOnCurve.hpp>

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box2d.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <GeomConvert_ApproxSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_ShapeTolerance.hxx>
#include <TopExp.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_GTrsf2d.hxx>

#include <numbers>
#include <optional>

namespace orvek::internal {
namespace {

constexpr int kMaxDegree = 9;
constexpr int kMaxSpans = 100;

//! What an approximation aims at. The tolerance of a face or an edge only limits how far it may stray: one wide vertex
//! can give a face a tolerance of a millimetre, and its surface should still keep every point.
const double kAim = Precision::Confusion();

//! The share of the face's parameter range by which an approximation reaches beyond it on either side.
constexpr double kMargin = 0.02;

template <class T, class Base>
const T* As(const opencascade::handle<Base>& object)
{
    return object && object->IsKind(STANDARD_TYPE(T)) ? static_cast<const T*>(object.get()) : nullptr;
}

Handle(Geom_Curve) Untrimmed(Handle(Geom_Curve) curve)
{
    while (const auto* trimmed = As<Geom_TrimmedCurve>(curve)) {
        // The trimmed curve may hold the only reference to its basis.
        const Handle(Geom_Curve) basis = trimmed->BasisCurve();
        curve = basis;
    }
    return curve;
}

//! A B-spline on which every point of the piece keeps its parameter.
Handle(Geom_Curve) Approximation(const Handle(Geom_Curve) & curve, double first, double last, double tolerance)
{
    if (!Algo_Limits::IsInRange(first) || !Algo_Limits::IsInRange(last) || !(first < last))
        return nullptr;
    try {
        const GeomConvert_ApproxCurve approximation(new GeomAdaptor_Curve(curve, first, last), kAim, GeomAbs_C1,
                                                    kMaxSpans, kMaxDegree);
        if (approximation.HasResult() && approximation.MaxError() <= tolerance)
            return approximation.Curve();
    } catch (const Standard_Failure&) {
    }
    return nullptr;
}

//! Whether the rest of a closed curve, beyond the piece from `first` to `last`, reaches farther than `reach` from
//! where the piece starts.
bool IsPieceOfLoop(const Geom_Curve& curve, double first, double last, double reach)
{
    const double start = curve.FirstParameter();
    const double range = curve.IsPeriodic() ? curve.Period() : curve.LastParameter() - start;
    const double rest = range - (last - first);
    if (!(rest > Precision::PConfusion()))
        return false;
    // On a curve that is closed but not periodic, the rest runs on from its end to its start.
    double middle = last + rest / 2;
    if (!curve.IsPeriodic() && middle > curve.LastParameter())
        middle -= range;
    return curve.Value(middle).Distance(curve.Value(first)) > reach;
}

//! Whether a reader finds the piece of a closed curve from `first` to `last` by the vertices of the edge.
bool IsFoundByVertices(const TopoDS_Edge& edge, const Handle(Geom_Curve) & curve, double first, double last)
{
    TopoDS_Vertex start, end;
    TopExp::Vertices(edge, start, end);
    if (start.IsNull() || end.IsNull())
        return true;

    const double tolerance = BRep_Tool::Tolerance(edge);
    const GeomAdaptor_Curve adaptor(curve);
    const auto liesAtFoot = [&](const TopoDS_Vertex& vertex, double parameter) {
        const gp_Pnt point = BRep_Tool::Pnt(vertex), atEnd = curve->Value(parameter);
        // Nearly every vertex lies at its end of the curve, which spares the search.
        if (point.Distance(atEnd) <= Precision::Confusion())
            return true;
        double foot = parameter;
        AlgoProject_PointOnCurve::Perform(adaptor, point, Precision::Confusion(), foot);
        return curve->Value(foot).Distance(atEnd) <= tolerance;
    };
    if (!liesAtFoot(start, first))
        return false;
    if (start.IsSame(end))
        return !IsPieceOfLoop(*curve, first, last, BRep_Tool::Tolerance(start));
    return liesAtFoot(end, last);
}

//! Open CASCADE offsets a 3D curve along T x V, the tangent crossed with the reference direction, so that a line stays
//! a line, and a circle in a plane across V stays a circle.
Handle(Geom_Curve) ExactOffset(const Geom_OffsetCurve& offset, const Handle(Geom_Curve) & basis)
{
    const gp_Dir& reference = offset.Direction();
    if (const auto* line = As<Geom_Line>(basis)) {
        const gp_Vec side = gp_Vec(line->Position().Direction()).Crossed(reference);
        if (side.Magnitude() <= gp::Resolution())
            return nullptr;
        return new Geom_Line(line->Position().Translated(side.Normalized() * offset.Offset()));
    }

    const auto* circle = As<Geom_Circle>(basis);
    if (!circle || !circle->Position().Direction().IsParallel(reference, Precision::Angular()))
        return nullptr;
    gp_Ax2 axes = circle->Position();
    const double side = axes.Direction().Dot(reference) > 0.0 ? 1.0 : -1.0;
    const double radius = circle->Radius() + side * offset.Offset();
    if (std::abs(radius) <= Precision::Confusion())
        return nullptr;
    // Past the centre, each point lies opposite its parameter.
    if (radius < 0.0)
        axes.Rotate(axes.Axis(), std::numbers::pi);
    return new Geom_Circle(axes, std::abs(radius));
}

Handle(Geom_Curve) Equivalent(const Handle(Geom_Curve) & curve, double first, double last, double tolerance)
{
    const Handle(Geom_Curve) basis = Untrimmed(curve);
    const auto* offset = As<Geom_OffsetCurve>(basis);
    if (!offset)
        return basis;
    if (const auto inner = Equivalent(offset->BasisCurve(), first, last, tolerance))
        if (const auto exact = ExactOffset(*offset, inner))
            return exact;
    return Approximation(basis, first, last, tolerance);
}

//! A surface that stands for another: the point at (u, v) on the old one is at `map`(u, v) on this one.
struct Substitute
{
    Handle(Geom_Surface) surface;
    gp_Trsf2d map;
};

gp_Trsf2d Translation(double u, double v)
{
    gp_Trsf2d translation;
    translation.SetTranslation(gp_Vec2d(u, v));
    return translation;
}

//! The offsets of cones, tori and extrusions that Open CASCADE has no equivalent for are surfaces of the same kind. It
//! offsets along D1U x D1V, so that the offset of a left-handed surface moves the other way.
class ExactOffsets
{
public:
    explicit ExactOffsets(double tolerance) : myTolerance(tolerance) {}

    std::optional<Substitute> Of(const Handle(Geom_Surface) & surface, double distance) const
    {
        if (const auto* extrusion = As<Geom_SurfaceOfLinearExtrusion>(surface))
            return OfExtrusion(*extrusion, distance);

        const auto* elementary = As<Geom_ElementarySurface>(surface);
        if (!elementary)
            return std::nullopt;
        const double outwards = elementary->Position().Direct() ? distance : -distance;
        try {
            if (const auto* cone = As<Geom_ConicalSurface>(surface))
                return OfCone(*cone, outwards);
            if (const auto* torus = As<Geom_ToroidalSurface>(surface))
                return OfTorus(*torus, outwards);
        } catch (const Standard_Failure&) {
        }
        return std::nullopt;
    }

private:
    static bool Collapses(double radius) { return std::abs(radius) <= kAim; }

    //! The normal leans against the axis by the semi-angle, so the offset moves the apex along the axis, and V keeps
    //! its meaning.
    static std::optional<Substitute> OfCone(const Geom_ConicalSurface& cone, double outwards)
    {
        const double angle = cone.SemiAngle();
        const gp_Vec axis(cone.Position().Direction());
        gp_Ax3 axes = cone.Position().Translated(axis * (-outwards * std::sin(angle)));
        double radius = cone.RefRadius() + outwards * std::cos(angle);
        if (radius >= 0.0)
            return Substitute{new Geom_ConicalSurface(axes, angle, radius)};

        // The reference circle has passed the apex; take the one as far beyond it on the other side.
        const double shift = -2 * radius / std::sin(angle);
        axes.Translate(axis * (shift * std::cos(angle)));
        radius = -radius;
        return Substitute{new Geom_ConicalSurface(axes, angle, radius), Translation(0.0, -shift)};
    }

    static std::optional<Substitute> OfTorus(const Geom_ToroidalSurface& torus, double outwards)
    {
        const double radius = torus.MinorRadius() + outwards;
        if (Collapses(radius))
            return std::nullopt;
        // Past the core circle, each point lies half a turn round the tube from its parameter.
        const gp_Trsf2d map = radius > 0.0 ? gp_Trsf2d() : Translation(0.0, std::numbers::pi);
        return Substitute{new Geom_ToroidalSurface(torus.Position(), torus.MajorRadius(), std::abs(radius)), map};
    }

    //! The normal of an extrusion is the curve's tangent crossed with the direction: the offset curve's own.
    std::optional<Substitute> OfExtrusion(const Geom_SurfaceOfLinearExtrusion& extrusion, double distance) const
    {
        const Handle(Geom_Curve)& basis = extrusion.BasisCurve();
        try {
            const Handle(Geom_Curve) offset = new Geom_OffsetCurve(basis, distance, extrusion.Direction());
            if (const auto curve = Equivalent(offset, basis->FirstParameter(), basis->LastParameter(), myTolerance))
                return Substitute{new Geom_SurfaceOfLinearExtrusion(curve, extrusion.Direction())};
        } catch (const Standard_Failure&) {
        }
        return std::nullopt;
    }

    double myTolerance;
};

//! Finds a substitute that keeps every point, as far as there is one: trims give way to their bases, offsets become
//! surfaces of the kind of their bases, and the curves of swept surfaces lose their trims and offsets too.
class Substitution
{
public:
    explicit Substitution(double tolerance) : myTolerance(tolerance) {}

    std::optional<Substitute> Of(const Handle(Geom_Surface) & surface) const
    {
        if (const auto* trimmed = As<Geom_RectangularTrimmedSurface>(surface))
            return Of(trimmed->BasisSurface());
        if (const auto* offset = As<Geom_OffsetSurface>(surface))
            return OfOffset(*offset);
        if (const auto* extrusion = As<Geom_SurfaceOfLinearExtrusion>(surface))
            return OfSwept(surface, extrusion->BasisCurve(), [&](const Handle(Geom_Curve) & curve) {
                return new Geom_SurfaceOfLinearExtrusion(curve, extrusion->Direction());
            });
        if (const auto* revolution = As<Geom_SurfaceOfRevolution>(surface))
            return OfSwept(surface, revolution->BasisCurve(), [&](const Handle(Geom_Curve) & curve) {
                return new Geom_SurfaceOfRevolution(curve, revolution->Axis());
            });
        return Substitute{surface};
    }

private:
    template <class Sweep>
    std::optional<Substitute> OfSwept(const Handle(Geom_Surface) & surface, const Handle(Geom_Curve) & curve,
                                      const Sweep& sweep) const
    {
        const auto equivalent = Equivalent(curve, curve->FirstParameter(), curve->LastParameter(), myTolerance);
        if (!equivalent)
            return std::nullopt;
        return Substitute{equivalent == curve ? surface : Handle(Geom_Surface)(sweep(equivalent))};
    }

    std::optional<Substitute> OfOffset(const Geom_OffsetSurface& offset) const
    {
        // Where Open CASCADE has an equivalent of its own, the offset is that, even where it is not the true offset:
        // past the axis of a cylinder, say, it runs the other way round.
        if (const Handle(Geom_Surface) equivalent = offset.Surface())
            return Of(equivalent);

        const auto basis = Of(offset.BasisSurface());
        if (!basis)
            return std::nullopt;
        auto moved = ExactOffsets(myTolerance).Of(basis->surface, offset.Offset());
        if (moved)
            moved->map = moved->map * basis->map;
        return moved;
    }

    double myTolerance;
};

//! Where the face lies on its surface, with `transformation` applied to the parameters of the p-curves.
std::optional<Bnd_Box2d> Domain(const TopoDS_Face& face, const gp_Trsf2d& transformation)
{
    double u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0;
    BRepTools::UVBounds(face, u1, u2, v1, v2);
    if (!Algo_Limits::IsInRange(u1) || !Algo_Limits::IsInRange(u2) || !Algo_Limits::IsInRange(v1) ||
        !Algo_Limits::IsInRange(v2) || !(u1 < u2) || !(v1 < v2))
        return std::nullopt;

    // A location that scales also scales those parameters of the surface that are lengths.
    TopLoc_Location location;
    const gp_GTrsf2d scaling = BRep_Tool::Surface(face, location)->ParametricTransformation(location.Transformation());
    Bnd_Box2d domain;
    for (gp_Pnt2d corner : {gp_Pnt2d(u1, v1), gp_Pnt2d(u2, v2)}) {
        gp_XY scaled = corner.XY();
        scaling.Transforms(scaled);
        domain.Add(gp_Pnt2d(scaled).Transformed(transformation));
    }
    return domain;
}

//! Whether the substitute has the points of the face where the surface has them. This guards the formulas of the exact
//! substitutes against the cases that they do not foresee, such as a face on the far side of a cone's apex.
bool KeepsPoints(const Handle(Geom_Surface) & surface, const Substitute& substitute, const Bnd_Box2d& domain,
                 double tolerance)
{
    constexpr int kSteps = 4;
    double u1 = 0.0, v1 = 0.0, u2 = 0.0, v2 = 0.0;
    domain.Get(u1, v1, u2, v2);
    for (int i = 0; i <= kSteps; ++i) {
        for (int j = 0; j <= kSteps; ++j) {
            const gp_Pnt2d at(u1 + (u2 - u1) * i / kSteps, v1 + (v2 - v1) * j / kSteps);
            try {
                const gp_Pnt2d mapped = at.Transformed(substitute.map);
                if (surface->Value(at.X(), at.Y()).Distance(substitute.surface->Value(mapped.X(), mapped.Y())) >
                    tolerance)
                    return false;
            } catch (const Standard_Failure&) {
                // A singular point, such as an apex, where an offset has no normal.
            }
        }
    }
    return true;
}

//! Widens the face's range of one parameter by a margin, within the bounds of the surface or, when `period` is not 0,
//! within one period. A face that goes all round gets exactly the bounds or the period, so that its seam lies on the
//! edges of the B-spline.
void Widen(double& first, double& last, double period, double lower, double upper)
{
    if (period > 0.0 && last - first >= period - Precision::PConfusion()) {
        last = first + period;
        return;
    }
    double margin = kMargin * (last - first);
    if (period > 0.0)
        margin = std::min(margin, (period - (last - first)) / 2);
    first -= margin;
    last += margin;
    if (period == 0.0)
        first = std::max(first, lower), last = std::min(last, upper);
}

//! A B-spline on which every point of the face keeps its parameter.
std::optional<Substitute> Approximation(const Handle(Geom_Surface) & surface, const Bnd_Box2d& domain, double tolerance)
{
    double u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0, uLower = 0.0, uUpper = 0.0, vLower = 0.0, vUpper = 0.0;
    domain.Get(u1, v1, u2, v2);
    surface->Bounds(uLower, uUpper, vLower, vUpper);
    Widen(u1, u2, surface->IsUPeriodic() ? surface->UPeriod() : 0.0, uLower, uUpper);
    Widen(v1, v2, surface->IsVPeriodic() ? surface->VPeriod() : 0.0, vLower, vUpper);

    try {
        const GeomConvert_ApproxSurface approximation(new GeomAdaptor_Surface(surface, u1, u2, v1, v2), kAim,
                                                      GeomAbs_C1, GeomAbs_C1, kMaxDegree, kMaxDegree, kMaxSpans, 0);
        if (approximation.HasResult() && approximation.MaxError() <= tolerance)
            return Substitute{approximation.Surface()};
    } catch (const Standard_Failure&) {
    }
    return std::nullopt;
}

} // namespace

Handle(Geom_Curve) STEPWGGeom_FaceGeometry::EdgeCurve(const TopoDS_Edge& edge, const Handle(Geom_Curve) & curve,
                                                      double first, double last)
{
    if (!curve)
        return nullptr;
    const double tolerance = BRep_Tool::Tolerance(edge);
    const Handle(Geom_Curve) equivalent = Equivalent(curve, first, last, tolerance);
    if (equivalent && equivalent->IsClosed() && !IsFoundByVertices(edge, equivalent, first, last))
        if (const auto piece = Approximation(equivalent, first, last, tolerance))
            return piece;
    return equivalent;
}

bool STEPWGGeom_FaceGeometry::FaceSurface(Handle(Geom_Surface) & surface, const TopoDS_Face& face,
                                          gp_Trsf2d& transformation)
{
    if (!surface)
        return false;
    if (!As<Geom_RectangularTrimmedSurface>(surface) && !As<Geom_OffsetSurface>(surface) &&
        !As<Geom_SweptSurface>(surface))
        return true;

    const double tolerance = ShapeAnalysis_ShapeTolerance().Tolerance(face, 1);
    auto substitute = Substitution(tolerance).Of(surface);
    if (substitute && substitute->surface == surface)
        return true;

    const auto domain = Domain(face, transformation);
    if (substitute && domain && !KeepsPoints(surface, *substitute, *domain, tolerance))
        substitute.reset();
    if (!substitute && domain)
        substitute = Approximation(surface, *domain, tolerance);
    if (!substitute)
        return false;

    surface = substitute->surface;
    transformation = substitute->map * transformation;
    return true;
}

} // namespace orvek::internal
