/*
 * Computes the images of 2D curves under a transformer's U and V scales followed by its
 * transformation. TransformPCurve wraps the transformer in an AffineMap, whose Map picks a method
 * by the curve's dynamic type; trimmed and offset curves go back through Map for their basis. The
 * result is an Image, a curve with the linear relation between old and new parameters, which
 * TransformPCurve then applies to the range. An Image with a null curve means failure and is
 * passed up through the nested calls.
 */
#include <BaseGGeom/BaseGGeom_ParametricTransformer.hpp>

#include <Algo/Algo_Limits.hpp>

#include <Geom2dConvert_ApproxCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <gp_Ax22d.hxx>

#include <cmath>

namespace orvek::internal {
namespace {

// Compared with squared lengths, so that the tests do not depend on the size of the curve.
constexpr double kRelativeNoise = 1e-12;

//! The image of a curve; the point at parameter t of the source has the parameter `scale * t + shift` on it.
struct Image
{
    Handle(Geom2d_Curve) curve;
    double scale = 1.0;
    double shift = 0.0;

    // An infinite bound passes through unchanged: scaled by 0.001, say, 2e100 would become 2e97
    // and no longer count as infinite.
    double Parameter(double source) const { return Precision::IsInfinite(source) ? source : scale * source + shift; }
};

//! An affine map keeps the kind of a line, a conic or a spline, so each has an image in closed form.
class AffineMap
{
public:
    explicit AffineMap(const BaseGGeom_ParametricTransformer& transformer) : myTransformer(transformer) {}

    //! Only a curve without a closed form depends on the range.
    Image Map(const Handle(Geom2d_Curve) & curve, double first, double last) const
    {
        const Geom2d_Curve* source = curve.get();
        if (const auto* line = dynamic_cast<const Geom2d_Line*>(source))
            return MapLine(*line);
        if (const auto* spline = dynamic_cast<const Geom2d_BSplineCurve*>(source))
            return MapPoles(*spline);
        if (const auto* circle = dynamic_cast<const Geom2d_Circle*>(source))
            return MapEllipse(circle->Position(), circle->Radius(), circle->Radius());
        if (const auto* ellipse = dynamic_cast<const Geom2d_Ellipse*>(source))
            return MapEllipse(ellipse->Position(), ellipse->MajorRadius(), ellipse->MinorRadius());
        if (const auto* trimmed = dynamic_cast<const Geom2d_TrimmedCurve*>(source))
            return MapTrimmed(*trimmed);
        if (const auto* hyperbola = dynamic_cast<const Geom2d_Hyperbola*>(source))
            return MapHyperbola(*hyperbola);
        if (const auto* parabola = dynamic_cast<const Geom2d_Parabola*>(source))
            return MapParabola(*parabola);
        if (const auto* bezier = dynamic_cast<const Geom2d_BezierCurve*>(source))
            return MapPoles(*bezier);
        if (const auto* offset = dynamic_cast<const Geom2d_OffsetCurve*>(source); offset && KeepsAngles())
            return MapOffset(*offset, first, last);
        return MapApproximation(curve, first, last);
    }

private:
    // The image of a direction times a length. It goes through gp_Vec2d, which a translation
    // leaves alone, unlike the points of TransformPoint.
    gp_XY Vector(const gp_Dir2d& direction, double length) const
    {
        const gp_Vec2d scaled(direction.X() * length * myTransformer.UScale(),
                              direction.Y() * length * myTransformer.VScale());
        return scaled.Transformed(myTransformer.Transformation()).XY();
    }

    // With equal absolute scales the whole map is a similarity, possibly mirrored. Only then is
    // the image of an offset curve an offset of the image.
    bool KeepsAngles() const { return std::abs(myTransformer.UScale()) == std::abs(myTransformer.VScale()); }

    static bool SpanPlane(const gp_XY& a, const gp_XY& b)
    {
        // Twice the area of the triangle on a and b. Parallel or zero vectors give 0 and fail, as
        // do infinite or NaN components; the conics need two independent axes.
        const double area = std::abs(a ^ b);
        return std::isfinite(area) && area > kRelativeNoise * (a.SquareModulus() + b.SquareModulus());
    }

    Image MapLine(const Geom2d_Line& line) const
    {
        // A line is parameterised by length along a unit direction, so the stretch of that
        // direction becomes the parameter scale. With a U scale of 2, the point at t = 3 of a
        // horizontal line lies at 6 on the image.
        const gp_XY direction = Vector(line.Direction(), 1.0);
        const double length = direction.Modulus();
        if (!Algo_Limits::IsSize(length))
            return {};
        return {new Geom2d_Line(myTransformer.TransformPoint(line.Location()), gp_Dir2d(direction)), length};
    }

    template <typename Spline>
    Image MapPoles(const Spline& spline) const
    {
        const auto copy = opencascade::handle<Spline>::DownCast(spline.Copy());
        const bool identity = myTransformer.UScale() == 1.0 && myTransformer.VScale() == 1.0 &&
                              myTransformer.Transformation().Form() == gp_Identity;
        // Moving the poles moves the whole spline and leaves knots, weights and parameters as they
        // are. Under the identity the loop is skipped, but the caller still gets a copy of its
        // own.
        for (int i = 1; !identity && i <= spline.NbPoles(); ++i)
            copy->SetPole(i, myTransformer.TransformPoint(spline.Pole(i)));
        return {copy.get()};
    }

    //! The axes become conjugate diameters; the principal ones lie at another parameter.
    Image MapEllipse(const gp_Ax22d& frame, double xRadius, double yRadius) const
    {
        // The image is centre + a cos t + b sin t, where a and b need not be perpendicular.
        const gp_XY a = Vector(frame.XDirection(), xRadius);
        const gp_XY b = Vector(frame.YDirection(), yRadius);
        if (!SpanPlane(a, b))
            return {};

        const gp_Pnt2d centre = myTransformer.TransformPoint(frame.Location());
        const double excess = a.SquareModulus() - b.SquareModulus();
        // The hypotenuse equals the difference of the squared principal radii, so a value near
        // zero means a circle. The frame takes its sense from a and b, which keeps the parameter
        // running the same way under a mirroring map.
        if (std::hypot(2 * (a * b), excess) <= kRelativeNoise * a.SquareModulus())
            return {new Geom2d_Circle(gp_Ax22d(centre, a, b), a.Modulus())};

        // The source parameter of the point farthest from the centre. A unit circle scaled by 1
        // and 2 has a = (1, 0) and b = (0, 2): apex is pi/2, major is (0, 2), minor is (-1, 0),
        // and the source's pi/2 becomes 0.
        const double apex = std::atan2(2 * (a * b), excess) / 2;
        const gp_XY major = a * std::cos(apex) + b * std::sin(apex);
        const gp_XY minor = b * std::cos(apex) - a * std::sin(apex);
        return {new Geom2d_Ellipse(gp_Ax22d(centre, major, minor), major.Modulus(), minor.Modulus()), 1.0, -apex};
    }

    Image MapHyperbola(const Geom2d_Hyperbola& hyperbola) const
    {
        const gp_XY a = Vector(hyperbola.Position().XDirection(), hyperbola.MajorRadius());
        const gp_XY b = Vector(hyperbola.Position().YDirection(), hyperbola.MinorRadius());
        // The hyperbolic tangent of twice the apex parameter, found by requiring major and minor
        // to be perpendicular. For a = (2, 0) and b = (1, 1) it is -4/6. At an absolute value of 1
        // or more atanh has no finite result.
        const double tangent = -2 * (a * b) / (a.SquareModulus() + b.SquareModulus());
        if (!SpanPlane(a, b) || std::abs(tangent) >= 1.0)
            return {};

        const double apex = std::atanh(tangent) / 2;
        const gp_XY major = a * std::cosh(apex) + b * std::sinh(apex);
        const gp_XY minor = a * std::sinh(apex) + b * std::cosh(apex);
        const gp_Ax22d frame(myTransformer.TransformPoint(hyperbola.Location()), major, minor);
        return {new Geom2d_Hyperbola(frame, major.Modulus(), minor.Modulus()), 1.0, -apex};
    }

    Image MapParabola(const Geom2d_Parabola& parabola) const
    {
        // The image is origin + a t^2 + b t.
        const gp_XY a = Vector(parabola.Position().XDirection(), 1 / (4 * parabola.Focal()));
        const gp_XY b = Vector(parabola.Position().YDirection(), 1.0);
        if (!SpanPlane(a, b))
            return {};

        // At the vertex the tangent b + 2 a t is perpendicular to a, which gives this t.
        const double apex = -(a * b) / (2 * a.SquareModulus());
        const gp_XY tangent = b + a * (2 * apex);
        const gp_Ax22d frame(myTransformer.TransformPoint(parabola.Value(apex)), a, tangent);
        const double speed = tangent.Modulus();
        // A parabola's parameter is the distance along its Y axis, hence speed * (t - apex). With
        // focal length 1 and scales 1 and 2, a = (1/4, 0) and b = (0, 2), so speed is 2 and the
        // new focal length is 4.
        return {new Geom2d_Parabola(frame, speed * speed / (4 * a.Modulus())), speed, -speed* apex};
    }

    Image MapTrimmed(const Geom2d_TrimmedCurve& trimmed) const
    {
        // A trimmed curve has the parameters of its basis, so the basis' scale and shift hold for
        // it too. Its own bounds replace the range passed to Map.
        Image image = Map(trimmed.BasisCurve(), trimmed.FirstParameter(), trimmed.LastParameter());
        const double first = image.Parameter(trimmed.FirstParameter());
        const double last = image.Parameter(trimmed.LastParameter());
        if (!image.curve || !(first < last))
            return {};
        // The last argument turns off the adjustment to the period. A shifted range such as
        // [-pi/2, 0] on an ellipse must stay as it is, or it would no longer agree with the
        // image's scale and shift.
        image.curve = new Geom2d_TrimmedCurve(image.curve, first, last, true, false);
        return image;
    }

    Image MapOffset(const Geom2d_OffsetCurve& offset, double first, double last) const
    {
        Image image = Map(offset.BasisCurve(), first, last);
        if (!image.curve)
            return {};
        const gp_XY u = Vector(gp_Dir2d(1, 0), 1.0);
        // The distance grows with the scale, and its sign flips when the map mirrors, because the
        // offset then lies on the other side. Scales of 2 and -2 turn an offset of 0.5 into -1.
        const double signedScale = std::copysign(u.Modulus(), u ^ Vector(gp_Dir2d(0, 1), 1.0));
        image.curve = new Geom2d_OffsetCurve(image.curve, offset.Offset() * signedScale, true);
        return image;
    }

    Image MapApproximation(const Handle(Geom2d_Curve) & curve, double first, double last) const
    {
        constexpr int kMaxSpans = 100;
        constexpr int kMaxDegree = 9;
        // Written as !(first < last) so that an empty range, a reversed one and NaN are all
        // refused.
        if (!Algo_Limits::IsInRange(first) || !Algo_Limits::IsInRange(last) || !(first < last))
            return {};

        const double stretch = std::max(std::abs(myTransformer.UScale()), std::abs(myTransformer.VScale()));
        const Handle(Geom2d_Curve) piece = new Geom2d_TrimmedCurve(curve, first, last, true, false);
        // The source is approximated first and the poles are mapped afterwards, so the tolerance
        // is divided by the larger scale: at 1000, 1e-7 becomes 1e-10. The spline keeps the
        // parameters but covers only this range.
        const Geom2dConvert_ApproxCurve approximation(piece, Precision::Confusion() / stretch, GeomAbs_C1, kMaxSpans,
                                                      kMaxDegree);
        return approximation.HasResult() ? MapPoles(*approximation.Curve()) : Image();
    }

    // Held by reference, so the transformer must outlive this object.
    const BaseGGeom_ParametricTransformer& myTransformer;
};

} // namespace

gp_Pnt2d BaseGGeom_ParametricTransformer::TransformPoint(const gp_Pnt2d& point) const
{
    // The order matters: with scales 2 and 1 and a translation by (1, 0), the point (3, 4) goes to
    // (7, 4).
    return gp_Pnt2d(point.X() * myUScale, point.Y() * myVScale).Transformed(myTransformation);
}

void BaseGGeom_ParametricTransformer::TransformPCurve(Handle(Geom2d_Curve) & curve) const
{
    // The handle must not be null. The curve's own bounds serve as the range, and their new values
    // are dropped.
    double first = curve->FirstParameter();
    double last = curve->LastParameter();
    TransformPCurve(curve, first, last);
}

void BaseGGeom_ParametricTransformer::TransformPCurve(Handle(Geom2d_Curve) & curve, double& first, double& last) const
{
    const Image image = AffineMap(*this).Map(curve, first, last);
    curve = image.curve;
    // Without an image the scale is 1 and the shift 0, so the range stays as it was while the
    // curve becomes null.
    first = image.Parameter(first);
    last = image.Parameter(last);
}

} // namespace orvek::internal
