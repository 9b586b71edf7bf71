/*
 * Replaces a face's surface where its type, frame or range calls for it, working on copies where a
 * surface has to be altered. PreprocessSurface makes one Replacement per call; its Of picks a
 * branch by the type of surface and calls itself for the basis of a trimmed or offset one. The
 * branch for elementary surfaces sets two mirror flags, from which IsReversed and Transformation
 * are worked out, so both are to be read after Of. The range in use comes from the p-curves of the
 * face or from a finite trim, and the face is sampled only when a branch asks for it.
 */
#include <Algo/Algo_Surface.hpp>

#include <Algo/Algo_Curve.hpp>
#include <Algo/Algo_Limits.hpp>
#include <Algo/Algo_PeriodicOrigin.hpp>

#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>

#include <limits>
#include <numbers>

namespace orvek::internal {
namespace {

// An interval that starts out inverted, so that the first value added becomes both of its ends.
struct Range
{
    double first = std::numeric_limits<double>::infinity();
    double last = -std::numeric_limits<double>::infinity();

    bool IsFinite() const { return Algo_Limits::IsInRange(first) && Algo_Limits::IsInRange(last); }

    void Add(double value)
    {
        first = std::min(first, value);
        last = std::max(last, value);
    }
};

//! The piece of a surface that is in use.
struct Domain
{
    Range u;
    Range v;
};

void AddSamples(const Geom2d_Curve& curve, double first, double last, Domain& domain)
{
    constexpr int kSteps = 64;
    // A line has its extremes at its ends, so two points are enough; any other curve gets 65 and
    // may reach a little further between them.
    const int steps = curve.IsKind(STANDARD_TYPE(Geom2d_Line)) ? 1 : kSteps;
    for (int step = 0; step <= steps; ++step) {
        const gp_Pnt2d point = curve.Value(first + (last - first) * step / steps);
        domain.u.Add(point.X());
        domain.v.Add(point.Y());
    }
}

//! A bounding box of the p-curves would be too loose: a face that fills a period must not seem to exceed it. For the
//! same reason the two sides of a seam have the last word.
Domain DomainOf(const TopoDS_Face& face)
{
    Domain sampled;
    std::optional<Range> uSeam, vSeam;
    for (TopExp_Explorer explorer(face, TopAbs_EDGE); explorer.More(); explorer.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(explorer.Current());
        double first = 0.0, last = 0.0;
        const auto curve = BRep_Tool::CurveOnSurface(edge, face, first, last);
        if (!curve || !Range{first, last}.IsFinite())
            continue;

        AddSamples(*curve, first, last, sampled);
        // A seam edge has a p-curve for each of its sides, and the reversed edge yields the other
        // one.
        const auto twin = BRep_Tool::CurveOnSurface(TopoDS::Edge(edge.Reversed()), face, first, last);
        if (!twin || twin == curve)
            continue;

        const gp_Pnt2d a = curve->Value(first), b = twin->Value(first);
        // The sides of a seam lie a period apart in one direction and agree in the other: (0, 0.3)
        // and (6.28, 0.3) differ in U, so the U range becomes 0 to 6.28.
        if (std::abs(a.X() - b.X()) > std::abs(a.Y() - b.Y()))
            uSeam = Range{std::min(a.X(), b.X()), std::max(a.X(), b.X())};
        else
            vSeam = Range{std::min(a.Y(), b.Y()), std::max(a.Y(), b.Y())};
    }
    return {uSeam.value_or(sampled.u), vSeam.value_or(sampled.v)};
}

//! The U knots of a surface, under the names that a curve has for its own.
struct UKnots
{
    Geom_BSplineSurface& surface;

    int NbKnots() const { return surface.NbUKnots(); }
    double Knot(int index) const { return surface.UKnot(index); }
    void InsertKnot(double u, int multiplicity, double tolerance) { surface.InsertUKnot(u, multiplicity, tolerance); }
    void SetOrigin(int index) { surface.SetUOrigin(index); }
    void SetKnots(const TColStd_Array1OfReal& knots) { surface.SetUKnots(knots); }
};

// The same for V, so that Algo_PeriodicOrigin::Move can work on either direction.
struct VKnots
{
    Geom_BSplineSurface& surface;

    int NbKnots() const { return surface.NbVKnots(); }
    double Knot(int index) const { return surface.VKnot(index); }
    void InsertKnot(double v, int multiplicity, double tolerance) { surface.InsertVKnot(v, multiplicity, tolerance); }
    void SetOrigin(int index) { surface.SetVOrigin(index); }
    void SetKnots(const TColStd_Array1OfReal& knots) { surface.SetVKnots(knots); }
};

// Null for a surface of another kind. The pointer owns nothing and lasts only as long as a handle
// keeps the surface.
template <class T>
const T* As(const Handle(Geom_Surface) & surface)
{
    return surface->IsKind(STANDARD_TYPE(T)) ? static_cast<const T*>(surface.get()) : nullptr;
}

//! Each function gives the surface to use instead, or null when there is no need or no way.
class Replacement
{
public:
    explicit Replacement(const TopoDS_Face& face) : myFace(face) {}

    Handle(Geom_Surface) Of(const Handle(Geom_Surface) & surface)
    {
        // A left-handed plane needs none: reversing its axis keeps both its parameters and its normal.
        if (As<Geom_Plane>(surface))
            return nullptr;
        // A plane is an elementary surface too, so this test has to come after the one for planes.
        if (const auto* elementary = As<Geom_ElementarySurface>(surface))
            return OfElementary(*elementary);
        if (const auto* spline = As<Geom_BSplineSurface>(surface))
            return OfBSpline(*spline);
        if (const auto* extrusion = As<Geom_SurfaceOfLinearExtrusion>(surface)) {
            // U runs along the curve of an extrusion; in a revolution U is the angle, and V runs
            // along the curve.
            const auto curve = OfGeneratrix(extrusion->BasisCurve(), &Domain::u);
            return curve ? new Geom_SurfaceOfLinearExtrusion(curve, extrusion->Direction()) : nullptr;
        }
        if (const auto* revolution = As<Geom_SurfaceOfRevolution>(surface)) {
            const auto curve = OfGeneratrix(revolution->BasisCurve(), &Domain::v);
            return curve ? new Geom_SurfaceOfRevolution(curve, revolution->Axis()) : nullptr;
        }
        if (const auto* trimmed = As<Geom_RectangularTrimmedSurface>(surface))
            return OfTrimmed(*trimmed);
        if (const auto* offset = As<Geom_OffsetSurface>(surface))
            return OfOffset(*offset);
        // The conversion keeps the parameters from 0 to 1, so no mirror flag is needed.
        if (As<Geom_BezierSurface>(surface))
            return GeomConvert::SurfaceToBSplineSurface(surface);
        return nullptr;
    }

    // Each mirror turns the normal round, so two of them cancel out.
    bool IsReversed() const { return myMirrorsU != myMirrorsV; }

    // U goes to 2 pi - u and V to -v, as UReverse and VReverse do on these surfaces: with both
    // flags set, (1, 3) becomes (5.28, -3). Without flags it is the identity.
    gp_Trsf2d Transformation() const
    {
        gp_Trsf2d u, v;
        if (myMirrorsU)
            u.SetMirror(gp_Ax2d(gp_Pnt2d(std::numbers::pi, 0.0), gp::DY2d()));
        if (myMirrorsV)
            v.SetMirror(gp::OX2d());
        return u * v;
    }

private:
    const Domain& Used()
    {
        if (!myDomain)
            myDomain = DomainOf(myFace);
        return *myDomain;
    }

    Handle(Geom_Surface) OfElementary(const Geom_ElementarySurface& surface)
    {
        const auto* cone = As<Geom_ConicalSurface>(&surface);
        // A negative angle narrows the cone as v grows. With radius 10 and -30 degrees, v = 4
        // gives radius 8; the reversed cone has +30 degrees and gives the same 8 at v = -4.
        myMirrorsV = cone && cone->SemiAngle() < 0.0;
        // Mirroring V reverses the axis, and with it the handedness.
        myMirrorsU = surface.Position().Direct() == myMirrorsV;
        // A right-handed cone with a negative angle is mirrored both ways, a left-handed one in V
        // alone, and a left-handed cylinder in U alone.
        if (!myMirrorsU && !myMirrorsV)
            return nullptr;

        const auto copy = Handle(Geom_Surface)::DownCast(surface.Copy());
        if (myMirrorsV)
            copy->VReverse();
        if (myMirrorsU)
            copy->UReverse();
        return copy;
    }

    Handle(Geom_Surface) OfBSpline(const Geom_BSplineSurface& surface)
    {
        double u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0;
        surface.Bounds(u1, u2, v1, v2);
        std::optional<double> uOrigin, vOrigin;
        // The test for a period comes first, so that a surface without one does not cause the face
        // to be sampled.
        if (surface.IsUPeriodic() && Used().u.IsFinite())
            uOrigin = Algo_PeriodicOrigin::Choose(u1, u2, Used().u.first, Used().u.last);
        if (surface.IsVPeriodic() && Used().v.IsFinite())
            vOrigin = Algo_PeriodicOrigin::Choose(v1, v2, Used().v.first, Used().v.last);
        if (!uOrigin && !vOrigin)
            return nullptr;

        const auto copy = Handle(Geom_BSplineSurface)::DownCast(surface.Copy());
        // The adapter refers to the copy, so moving the origin changes the copy and not the given
        // surface.
        if (UKnots knots{*copy}; uOrigin)
            Algo_PeriodicOrigin::Move(knots, *uOrigin);
        if (VKnots knots{*copy}; vOrigin)
            Algo_PeriodicOrigin::Move(knots, *vOrigin);
        return copy.get();
    }

    Handle(Geom_Curve) OfGeneratrix(Handle(Geom_Curve) curve, Range Domain::*direction)
    {
        if (!DependsOnRange(curve))
            return nullptr;

        // The samples may have missed the outermost point of the face.
        constexpr double kMargin = 0.05;
        const Range range = Used().*direction;
        // A range of 2 to 12 is widened to 1.5 to 12.5. A periodic curve gets no margin, since a
        // face that fills the period would then seem to exceed it.
        const double margin = curve->IsPeriodic() ? 0.0 : kMargin * (range.last - range.first);
        return Algo_Curve::PreprocessGeneratrix(curve, range.first - margin, range.last + margin) ? curve : nullptr;
    }

    //! False for the common curves, which spares sampling the face.
    static bool DependsOnRange(const Handle(Geom_Curve) & curve)
    {
        // Only a periodic spline has an origin to be chosen by the range.
        if (curve->IsKind(STANDARD_TYPE(Geom_BSplineCurve)))
            return curve->IsPeriodic();
        return !curve->IsKind(STANDARD_TYPE(Geom_Line)) && !curve->IsKind(STANDARD_TYPE(Geom_Circle)) &&
               !curve->IsKind(STANDARD_TYPE(Geom_Ellipse));
    }

    Handle(Geom_Surface) OfTrimmed(const Geom_RectangularTrimmedSurface& surface)
    {
        Domain bounds;
        surface.Bounds(bounds.u.first, bounds.u.last, bounds.v.first, bounds.v.last);
        if (!bounds.u.IsFinite() || !bounds.v.IsFinite()) {
            // An infinite bound cannot be stated, and the face has its own anyway.
            const auto basis = Of(surface.BasisSurface());
            // Not null even if the basis can stay as it is, because dropping the trim is a change
            // in itself.
            return basis ? basis : surface.BasisSurface();
        }

        // Has to be set before Of is called: the basis must serve the whole trimmed patch, not
        // just the part that the face covers.
        myDomain = bounds;
        const auto basis = Of(surface.BasisSurface());
        if (!basis)
            return nullptr;

        Domain mapped;
        // Two opposite corners will do, as each mirror acts on one coordinate. Add puts the ends
        // back in order: U from 0.5 to 1 turns into 5.28 to 5.78.
        for (gp_Pnt2d corner : {gp_Pnt2d(bounds.u.first, bounds.v.first), gp_Pnt2d(bounds.u.last, bounds.v.last)}) {
            corner.Transform(Transformation());
            mapped.u.Add(corner.X());
            mapped.v.Add(corner.Y());
        }
        return new Geom_RectangularTrimmedSurface(basis, mapped.u.first, mapped.u.last, mapped.v.first, mapped.v.last);
    }

    Handle(Geom_Surface) OfOffset(const Geom_OffsetSurface& surface)
    {
        const auto basis = Of(surface.BasisSurface());
        if (!basis)
            return nullptr;
        // The offset is measured along the normal, so a basis that has turned round needs the
        // opposite sign to give the same points. The last argument skips the continuity check on
        // the basis, which can throw.
        return new Geom_OffsetSurface(basis, IsReversed() ? -surface.Offset() : surface.Offset(), true);
    }

    const TopoDS_Face& myFace;
    std::optional<Domain> myDomain;
    // Set by OfElementary alone and never cleared, so an instance serves one surface.
    bool myMirrorsU = false;
    bool myMirrorsV = false;
};

} // namespace

bool Algo_Surface::PreprocessSurface(Handle(Geom_Surface) & surface, const TopoDS_Face& face, bool& reversed,
                                     gp_Trsf2d& transformation)
{
    Replacement replacement(face);
    const auto result = surface ? replacement.Of(surface) : nullptr;
    // Both outputs are written even when nothing is replaced, or the handle is null; they then say
    // not reversed and identity.
    reversed = replacement.IsReversed();
    transformation = replacement.Transformation();
    if (!result)
        return false;
    surface = result;
    return true;
}

} // namespace orvek::internal
