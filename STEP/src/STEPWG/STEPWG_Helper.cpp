/*
 * Converts Open CASCADE points, directions and axes into STEP entities, and pastes curves,
 * surfaces and shapes through the generator. The placement builders are put together from the
 * point and direction builders, so unit scaling happens in one place, the three-dimensional
 * CreateCartesianPoint. The Paste overloads run through PasteObject, which unwraps the driver's
 * result, and then cast it to the class the caller wants. Geometry gets a context of its own,
 * while a shape is pasted in the caller's context.
 */
#include <STEPWG/STEPWG_Helper.hpp>

#include <Base/Base_HandledObjectTransientWrapper.hpp>
#include <STEPWGGeom/STEPWGGeom_Surface.hpp>

namespace orvek::internal {
namespace {

// Serves both dimensions: the type of the argument picks the CreateDirection overload, which
// writes three ratios or two.
template <class Direction>
boost::intrusive_ptr<STEPSchema_Vector> CreateUnitVector(const Direction& direction)
{
    auto vector = STEPSchema_Vector::Create();
    vector->orientation = STEPWG_Helper::CreateDirection(direction);
    vector->magnitude = 1.0;
    return vector;
}

//! The generator owns the result.
template <class Object>
Base_HandledObject* PasteObject(Base_GDriverContext& context, const Object& object)
{
    Handle(Standard_Transient) result;
    Base_Binder* binder = nullptr;
    // Without a successful paste the handle may be null, so it must not be dereferenced below.
    if (!context.Generator().Paste(object, result, binder, context))
        return nullptr;
    // The cast is unchecked and relies on the generator wrapping what a driver returns. The raw
    // pointer is good only while the generator keeps the result.
    return static_cast<const Base_HandledObjectTransientWrapper&>(*result).Object().get();
}

Base_HandledObject* PasteGeometry(Base_GeneratorV2& generator, const Handle(Standard_Transient) & geometry)
{
    // The context can end with this function because the result belongs to the generator.
    Base_GDriverContext context(generator);
    return PasteObject(context, geometry);
}

} // namespace

boost::intrusive_ptr<STEPSchema_CartesianPoint> STEPWG_Helper::CreateCartesianPoint(const gp_XYZ& point,
                                                                                    double unitCoef)
{
    auto entity = STEPSchema_CartesianPoint::Create();
    // Division takes millimetres to the file's unit: with a coefficient of 25.4, an X of 50.8 is
    // written as 2. The coefficient must not be zero.
    entity->coordinates = {point.X() / unitCoef, point.Y() / unitCoef, point.Z() / unitCoef};
    return entity;
}

boost::intrusive_ptr<STEPSchema_CartesianPoint> STEPWG_Helper::CreateCartesianPoint(const gp_XY& point)
{
    auto entity = STEPSchema_CartesianPoint::Create();
    entity->coordinates = {point.X(), point.Y()};
    return entity;
}

// A gp_Dir has unit length, so the ratios need no normalising and no unit coefficient.
boost::intrusive_ptr<STEPSchema_Direction> STEPWG_Helper::CreateDirection(const gp_Dir& direction)
{
    auto entity = STEPSchema_Direction::Create();
    entity->direction_ratios = {direction.X(), direction.Y(), direction.Z()};
    return entity;
}

boost::intrusive_ptr<STEPSchema_Direction> STEPWG_Helper::CreateDirection(const gp_Dir2d& direction)
{
    auto entity = STEPSchema_Direction::Create();
    entity->direction_ratios = {direction.X(), direction.Y()};
    return entity;
}

boost::intrusive_ptr<STEPSchema_Vector> STEPWG_Helper::CreateVector(const gp_Dir& direction)
{
    return CreateUnitVector(direction);
}

boost::intrusive_ptr<STEPSchema_Vector> STEPWG_Helper::CreateVector(const gp_Dir2d& direction)
{
    return CreateUnitVector(direction);
}

boost::intrusive_ptr<STEPSchema_Axis1Placement> STEPWG_Helper::CreateAxis1Placement(const gp_Ax1& axis, double unitCoef)
{
    auto placement = STEPSchema_Axis1Placement::Create();
    placement->location = CreateCartesianPoint(axis.Location().XYZ(), unitCoef);
    placement->axis = CreateDirection(axis.Direction());
    return placement;
}

boost::intrusive_ptr<STEPSchema_Axis2Placement3d> STEPWG_Helper::CreateAxis2Placement3d(const gp_Ax2& axes,
                                                                                        double unitCoef)
{
    auto placement = STEPSchema_Axis2Placement3d::Create();
    // The Y direction is left out: a gp_Ax2 is right-handed, so it follows from the other two.
    placement->axis = CreateDirection(axes.Direction());
    placement->ref_direction = CreateDirection(axes.XDirection());
    placement->location = CreateCartesianPoint(axes.Location().XYZ(), unitCoef);
    return placement;
}

boost::intrusive_ptr<STEPSchema_Axis2Placement2d> STEPWG_Helper::CreateAxis2Placement2d(const gp_Ax22d& axes)
{
    auto placement = STEPSchema_Axis2Placement2d::Create();
    // Only X is kept. Axes with Y reversed give the same entity, so a caller that cares about the
    // sense has to express it elsewhere.
    placement->ref_direction = CreateDirection(axes.XDirection());
    placement->location = CreateCartesianPoint(axes.Location().XY());
    return placement;
}

boost::intrusive_ptr<STEPSchema_Axis2Placement3d> STEPWG_Helper::DefaultAxis2Placement3d(bool fresh)
{
    if (fresh)
        return CreateAxis2Placement3d(gp_Ax2(), 1.0);

    // One entity can serve files in different units because the origin is zero, which no
    // coefficient alters.
    static const auto shared = CreateAxis2Placement3d(gp_Ax2(), 1.0);
    return shared;
}

boost::intrusive_ptr<STEPSchema_CombinedRepresentationContext> STEPWG_Helper::CreateParametricContext()
{
    const auto geometricContext = STEPSchema_GeometricRepresentationContext::Create();
    geometricContext->coordinate_space_dimension = 2;

    auto context = STEPSchema_CombinedRepresentationContext::Create();
    context->context_identifier = "2D SPACE";
    context->parts = {geometricContext, STEPSchema_ParametricRepresentationContext::Create()};
    return context;
}

boost::intrusive_ptr<STEPSchema_Curve> STEPWG_Helper::Paste(Base_GeneratorV2& generator,
                                                            const Handle(Geom_Curve) & curve)
{
    // Failure passes through as null. The static cast takes the driver's result for an entity,
    // which holds for curves but not for surfaces.
    return STEPSchema_Cast<STEPSchema_Curve>(static_cast<STEPSchema_BaseEntity*>(PasteGeometry(generator, curve)));
}

boost::intrusive_ptr<STEPSchema_Curve> STEPWG_Helper::Paste(Base_GeneratorV2& generator,
                                                            const Handle(Geom2d_Curve) & curve)
{
    return STEPSchema_Cast<STEPSchema_Curve>(static_cast<STEPSchema_BaseEntity*>(PasteGeometry(generator, curve)));
}

boost::intrusive_ptr<STEPWGGeom_Surface> STEPWG_Helper::Paste(Base_GeneratorV2& generator,
                                                              const Handle(Geom_Surface) & surface)
{
    // A surface driver makes a STEPWGGeom_Surface rather than an entity, so STEPSchema_Cast does
    // not apply here.
    return static_cast<STEPWGGeom_Surface*>(PasteGeometry(generator, surface));
}

STEPSchema_BaseEntity* STEPWG_Helper::PasteShape(Base_GDriverContext& context, const TopoDS_Shape& shape)
{
    return static_cast<STEPSchema_BaseEntity*>(PasteObject(context, shape));
}

std::nullptr_t STEPWG_Helper::AddFailMessage(Base_GeneratorV2& generator, const Handle(Standard_Transient) & object,
                                             const char* text)
{
    generator.AddMessage(object, Message_Fail, Base_GeneratorV2::tr(text).Get());
    return nullptr;
}

std::nullptr_t STEPWG_Helper::AddFailMessage(Base_GeneratorV2& generator, const TopoDS_Shape& shape, const char* text)
{
    generator.AddMessage(shape, Message_Fail, Base_GeneratorV2::tr(text).Get());
    return nullptr;
}

std::nullptr_t STEPWG_Helper::AddFailMessage(Base_GeneratorV2& generator, const TopoDS_Shape& shape, const char* text,
                                             int number)
{
    generator.AddMessage(shape, Message_Fail, Base_GeneratorV2::tr(text).Arg(number).Get());
    return nullptr;
}

} // namespace orvek::internal
