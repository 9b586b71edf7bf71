/*
 * Turns the 2D parts of a PMI outline into one set of 3D polylines. Convert sends a visitor
 * through the outline, and the visitor's default answer on composites lets it into nested ones, so
 * their lines gather in the same set. Curves become points first; from there they share the path
 * of ready-made polylines, onto the plane's frame and through the transformation.
 */
#include <ModelData/ModelData_PMIConverterImpl.hpp>

#include <ElSLib.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Precision.hxx>

namespace orvek::internal {
namespace {

//! In radians. Annotations come in every size, so the angle between segments alone decides how fine they are.
constexpr double kAngularDeflection = 0.1;

ModelData_PMIPoly2dOutline::PolyLine Approximate(const ModelData_Curve2d& curve)
{
    // Sampling needs two finite ends, so a full line or a ray gives an empty polyline.
    if (Precision::IsInfinite(curve->FirstParameter()) || Precision::IsInfinite(curve->LastParameter()))
        return {};

    // The infinite distance tolerance leaves only the angle to decide: a full circle gets about 63
    // segments (2 pi / 0.1) whatever its radius.
    const GCPnts_TangentialDeflection points(Geom2dAdaptor_Curve(curve), kAngularDeflection, Precision::Infinite());
    ModelData_PMIPoly2dOutline::PolyLine polyLine;
    for (int i = 1; i <= points.NbPoints(); ++i)
        polyLine.push_back(curve->Value(points.Parameter(i)));
    return polyLine;
}

class PlanarOutlineConverter : public ModelData_PMIOutlineVisitor
{
public:
    PlanarOutlineConverter(const gp_Ax3& frame, const gp_Trsf& transformation)
        : myFrame(frame), myTransformation(transformation)
    {
    }

    void operator()(const ModelData_PMICurve2dOutline& outline) override
    {
        for (std::size_t i = 0; i < outline.NumberOfCurves(); ++i)
            Add(Approximate(outline.Curve(i)));
    }

    void operator()(const ModelData_PMIPoly2dOutline& outline) override
    {
        for (const auto& polyLine : outline.PolyLines())
            Add(polyLine);
    }

    // Pure in the base class, so both must be defined even to skip 3D outlines.
    void operator()(const ModelData_PMICurveOutline&) override {}
    void operator()(const ModelData_PMIPolyOutline&) override {}

    const ModelData_PolyLineSet& Lines() const { return myLines; }

private:
    void Add(const ModelData_PMIPoly2dOutline::PolyLine& polyLine)
    {
        std::vector<ModelData_Point> points;
        points.reserve(polyLine.size());
        // Plane first, then transformation: (2, 3) on a plane at (0, 0, 5) with the standard axes
        // becomes (2, 3, 5), and that point is transformed.
        for (const gp_Pnt2d& point : polyLine)
            points.emplace_back(ElSLib::PlaneValue(point.X(), point.Y(), myFrame).Transformed(myTransformation));
        myLines.AddPolyLine(points.data(), points.size());
    }

    gp_Ax3 myFrame;
    gp_Trsf myTransformation;
    ModelData_PolyLineSet myLines;
};

} // namespace

ModelData_PolyLineSet ModelData_PMIConverterImpl::Convert(const ModelData_PMIOutline& outline,
                                                          const ModelData_Plane& plane, const gp_Trsf& transformation)
{
    PlanarOutlineConverter converter(plane.Position(), transformation);
    outline.Accept(converter);
    return converter.Lines();
}

} // namespace orvek::internal
