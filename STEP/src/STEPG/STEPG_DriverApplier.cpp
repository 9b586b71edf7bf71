/*
 * Routes one STEP entity to the driver that converts it. Apply wraps the entity, the result and
 * the context in a dispatcher, which first settles the family (topology, curve, surface or the
 * rest) and then tries that family's drivers in order until a class matches. Curves that may lie
 * in model space or in a parameter space pass through an extra step, which reads the number of
 * coordinates from the curve's own data and picks the 3D or 2D form. Problems are attached to the
 * entity as failures, and the result is then left as it came in.
 */
#include <STEPG/STEPG_DriverApplier.hpp>

#include <STEPGGeom/STEPGGeom_AnalyticCurveDrivers.hpp>
#include <STEPGGeom/STEPGGeom_BSplineDrivers.hpp>
#include <STEPGGeom/STEPGGeom_DerivedCurveDrivers.hpp>
#include <STEPGGeom/STEPGGeom_DerivedSurfaceDrivers.hpp>
#include <STEPGGeom/STEPGGeom_ElementarySurfaceDrivers.hpp>
#include <STEPGGeom/STEPGGeom_Helper.hpp>
#include <STEPGTopo/STEPGTopo_EdgeDrivers.hpp>
#include <STEPGTopo/STEPGTopo_FaceDrivers.hpp>
#include <STEPGTopo/STEPGTopo_ShellDrivers.hpp>
#include <STEPGTopo/STEPGTopo_WireDrivers.hpp>

#include <Geom_CartesianPoint.hxx>

namespace orvek::internal {
namespace {

void ConvertPoint(const STEPG_Ref<STEPSchema_CartesianPoint>& point, STEPG_Result& result, Base_GDriverContext& context)
{
    gp_Pnt position;
    if (!STEPGGeom_Helper::ConvertPoint(*point, position, context.Generator().UnitCoef()))
        return Fail(context, point, kInvalidData);
    result = new Geom_CartesianPoint(position);
}

//! A curve's own data tell whether it lies in model space or in a parameter space. Empty when they are missing.
using Dimension = std::optional<std::size_t>;

// Only the first point decides. An empty list or a null first point gives no dimension, which is
// reported differently from a wrong one: a first point with one coordinate gives 1, and
// ConvertInDimension rejects that as unexpected.
Dimension DimensionOf(const Base_Vector<STEPG_Ref<STEPSchema_CartesianPoint>>& points)
{
    return points.empty() || !points.front() ? Dimension() : points.front()->coordinates.size();
}

Dimension DimensionOf(const STEPSchema_BSplineCurve& curve)
{
    return DimensionOf(curve.control_points_list);
}

// These null checks also protect the line driver, which dereferences the point, the vector and its
// orientation without looking again.
Dimension DimensionOf(const STEPSchema_Line& line)
{
    return !line.pnt || !line.dir || !line.dir->orientation ? Dimension() : line.pnt->coordinates.size();
}

// The type of the placement tells the space. A placement of some other type gives 0, which is
// neither 2 nor 3 and so ends as "Unexpected dimensions", while an absent one gives no value and
// ends as "Invalid data".
Dimension DimensionOf(const STEPSchema_Conic& conic)
{
    if (STEPGGeom_Helper::IsAxis2Placement3d(conic.position))
        return 3;
    if (STEPGGeom_Helper::IsAxis2Placement2d(conic.position))
        return 2;
    return conic.position.Entity() ? Dimension(0) : Dimension();
}

// One of the two forms of a curve driver. It takes the generator itself, so ConvertInDimension
// unwraps the context before the call.
template <class Entity>
using CurveForm = void (*)(const STEPG_Ref<Entity>&, STEPG_Result&, Base_GeneratorV2&);

template <class Entity>
void ConvertInDimension(Dimension dimension, CurveForm<Entity> in3d, CurveForm<Entity> in2d,
                        const STEPG_Ref<Entity>& curve, STEPG_Result& result, Base_GDriverContext& context)
{
    // Missing data must be caught first, since the next test dereferences the optional.
    if (!dimension)
        return Fail(context, curve, kInvalidData);
    if (*dimension != 3 && *dimension != 2)
        return Fail(context, curve, "Unexpected dimensions");
    (*dimension == 3 ? in3d : in2d)(curve, result, context.Generator());
}

// Gives a driver with two forms the single signature that Try expects. Entity is named explicitly
// in the dispatch list, and Try deduces from it which class to look for.
template <class Entity, class Driver>
void ConvertCurve(const STEPG_Ref<Entity>& curve, STEPG_Result& result, Base_GDriverContext& context)
{
    ConvertInDimension(DimensionOf(*curve), Driver::Convert3D, Driver::Convert2D, curve, result, context);
}

// Two points become a trimmed line, and other counts a spline of degree 1. An empty list has no
// dimension, so it fails before either form runs.
void ConvertPolyline(const STEPG_Ref<STEPSchema_Polyline>& polyline, STEPG_Result& result, Base_GDriverContext& context)
{
    using Driver = STEPGGeom_PolylineDriver;
    const bool isSegment = polyline->points.size() == 2;
    ConvertInDimension(DimensionOf(polyline->points), isSegment ? Driver::ConvertSegment3D : Driver::ConvertPoints3D,
                       isSegment ? Driver::ConvertSegment2D : Driver::ConvertPoints2D, polyline, result, context);
}

//! Offers one entity to the drivers until one is of its class. Within a family the frequent classes come first, and a
//! subtype with a driver of its own precedes its supertype.
class STEPG_DriverDispatcher
{
public:
    STEPG_DriverDispatcher(P21Schema_BaseEntity* entity, STEPG_Result& result, Base_GDriverContext& context)
        : myEntity(entity), myResult(result), myContext(context)
    {
    }

    // The first family that matches is final. A curve without a driver, for example, makes
    // DispatchCurve return false and is not offered to the surfaces or to the rest.
    bool Dispatch() const
    {
        if (STEPSchema_As<STEPSchema_TopologicalRepresentationItem>(myEntity))
            return DispatchTopology();
        if (STEPSchema_As<STEPSchema_Curve>(myEntity))
            return DispatchCurve();
        if (STEPSchema_As<STEPSchema_Surface>(myEntity))
            return DispatchSurface();
        return DispatchOther();
    }

private:
    // Entity is deduced from the driver's own signature, so a list entry needs only the function.
    // The return value tells whether the class matched, not whether the conversion succeeded:
    // after a failure the search still stops, and no supertype's driver gets a second attempt that
    // could hide it.
    template <class Entity>
    bool Try(void (&convert)(const STEPG_Ref<Entity>&, STEPG_Result&, Base_GDriverContext&)) const
    {
        Entity* entity = STEPSchema_As<Entity>(myEntity);
        if (entity)
            convert(entity, myResult, myContext);
        return entity != nullptr;
    }

    // clang-format off
    bool DispatchTopology() const
    {
        // The chain stops at the first match, so order matters where classes are related. In STEP
        // an oriented closed shell is also a connected face set; placed after ConnectedFaceSet,
        // its own driver would never be reached.
        return Try(STEPGTopo_OrientedEdgeDriver::Convert)
            || Try(STEPGTopo_EdgeCurveDriver::Convert)
            || Try(STEPGTopo_VertexPointDriver::Convert)
            || Try(STEPGTopo_PathDriver::Convert)
            || Try(STEPGTopo_FaceBoundDriver::Convert)
            || Try(STEPGTopo_FaceSurfaceDriver::Convert)
            || Try(STEPGTopo_VertexLoopDriver::Convert)
            || Try(STEPGTopo_OrientedFaceDriver::Convert)
            || Try(STEPGTopo_OrientedClosedShellDriver::Convert)
            || Try(STEPGTopo_ConnectedFaceSetDriver::Convert)
            || Try(STEPGTopo_ConnectedEdgeSetDriver::Convert);
    }

    bool DispatchCurve() const
    {
        // ConvertCurve wraps the drivers that need the space chosen for them. The others in this
        // list take the context and are passed to Try as they are.
        return Try(ConvertCurve<STEPSchema_Line, STEPGGeom_LineDriver>)
            || Try(ConvertCurve<STEPSchema_BSplineCurve, STEPGGeom_BSplineCurveDriver>)
            || Try(STEPGGeom_PcurveDriver::Convert)
            || Try(ConvertCurve<STEPSchema_Circle, STEPGGeom_CircleDriver>)
            || Try(STEPGGeom_SurfaceCurveDriver::Convert)
            || Try(STEPGGeom_TrimmedCurveDriver::Convert)
            || Try(ConvertCurve<STEPSchema_Ellipse, STEPGGeom_EllipseDriver>)
            || Try(ConvertCurve<STEPSchema_Hyperbola, STEPGGeom_HyperbolaDriver>)
            || Try(ConvertCurve<STEPSchema_Parabola, STEPGGeom_ParabolaDriver>)
            || Try(ConvertPolyline)
            || Try(STEPGTopo_CompositeCurveDriver::Convert)
            || Try(STEPGGeom_OffsetCurveDriver::Convert3D)
            || Try(STEPGGeom_OffsetCurveDriver::Convert2D)
            || Try(STEPGGeom_CombinedCurveDriver::Convert);
    }

    bool DispatchSurface() const
    {
        // Surfaces have no parameter space form, so no dimension has to be found first.
        return Try(STEPGGeom_PlaneDriver::Convert)
            || Try(STEPGGeom_CylindricalSurfaceDriver::Convert)
            || Try(STEPGGeom_BSplineSurfaceDriver::Convert)
            || Try(STEPGGeom_ConicalSurfaceDriver::Convert)
            || Try(STEPGGeom_SphericalSurfaceDriver::Convert)
            || Try(STEPGGeom_ToroidalSurfaceDriver::Convert)
            || Try(STEPGGeom_SurfaceOfRevolutionDriver::Convert)
            || Try(STEPGGeom_SurfaceOfLinearExtrusionDriver::Convert)
            || Try(STEPGGeom_OffsetSurfaceDriver::Convert)
            || Try(STEPGGeom_RectangularTrimmedSurfaceDriver::Convert)
            || Try(STEPGTopo_CurveBoundedSurfaceDriver::Convert);
    }

    bool DispatchOther() const
    {
        // A B-rep with voids is a manifold solid B-rep too in STEP, so it has to be tried before
        // that class or its voids would not be seen by the driver made for them.
        return Try(ConvertPoint)
            || Try(STEPGTopo_CompositeCurveSegmentDriver::Convert)
            || Try(STEPGTopo_BrepWithVoidsDriver::Convert)
            || Try(STEPGTopo_ManifoldSolidBrepDriver::Convert)
            || Try(STEPGTopo_ShellBasedSurfaceModelDriver::Convert)
            || Try(STEPGTopo_FaceBasedSurfaceModelDriver::Convert)
            || Try(STEPGTopo_EdgeBasedWireframeModelDriver::Convert)
            || Try(STEPGTopo_GeometricSetDriver::Convert);
    }
    // clang-format on

    P21Schema_BaseEntity* myEntity;
    // Both references are bound to Apply's arguments, so a driver writes straight into the
    // caller's handle. The dispatcher must not outlive that call.
    STEPG_Result& myResult;
    Base_GDriverContext& myContext;
};

} // namespace

void STEPG_DriverApplier::Apply(const Base_GeneratorV2::Entity& entity, Handle(Standard_Transient) & result,
                                Base_GDriverContext& context) const
{
    // The cast is unchecked: the generator using this applier must hold P21Schema_BaseEntity
    // objects only. The returned flag is dropped, which is why an entity without a driver passes
    // silently.
    STEPG_DriverDispatcher(static_cast<P21Schema_BaseEntity*>(entity.get()), result, context).Dispatch();
}

} // namespace orvek::internal
