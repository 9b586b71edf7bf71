#pragma once

#include <Base/Base_GeneratorV2.hpp>
#include <Base/Base_Units.hpp>
#include <STEPSchema/STEPSchema.hpp>

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax22d.hxx>

namespace orvek::internal {

struct STEPWGGeom_Surface;

//! Builds the elementary entities of a written file, and pastes objects through a writer generator.
//!
//! A `unitCoef` is the number of millimetres in the file's length unit. Two-dimensional entities lie in the parameter
//! space of a surface and are never scaled. Every function is safe from any thread.
struct STEPWG_Helper
{
    //! A file's length unit and the units that go with it.
    struct UnitsPack
    {
        explicit UnitsPack(const boost::intrusive_ptr<STEPSchema_NamedUnit>& lengthUnit);

        boost::intrusive_ptr<STEPSchema_NamedUnit> length;
        boost::intrusive_ptr<STEPSchema_DerivedUnit> area;
        boost::intrusive_ptr<STEPSchema_DerivedUnit> volume;
        boost::intrusive_ptr<STEPSchema_NamedUnit> time;
    };

    static boost::intrusive_ptr<STEPSchema_CartesianPoint> CreateCartesianPoint(const gp_XYZ& point, double unitCoef);
    static boost::intrusive_ptr<STEPSchema_CartesianPoint> CreateCartesianPoint(const gp_XY& point);

    static boost::intrusive_ptr<STEPSchema_Direction> CreateDirection(const gp_Dir& direction);
    static boost::intrusive_ptr<STEPSchema_Direction> CreateDirection(const gp_Dir2d& direction);

    //! The magnitude is 1.
    static boost::intrusive_ptr<STEPSchema_Vector> CreateVector(const gp_Dir& direction);
    static boost::intrusive_ptr<STEPSchema_Vector> CreateVector(const gp_Dir2d& direction);

    static boost::intrusive_ptr<STEPSchema_Axis1Placement> CreateAxis1Placement(const gp_Ax1& axis, double unitCoef);
    static boost::intrusive_ptr<STEPSchema_Axis2Placement3d> CreateAxis2Placement3d(const gp_Ax2& axes,
                                                                                    double unitCoef);

    //! The entity is counter-clockwise, whatever the sense of `axes`.
    static boost::intrusive_ptr<STEPSchema_Axis2Placement2d> CreateAxis2Placement2d(const gp_Ax22d& axes);

    //! The standard frame: a new entity, or the one that the whole process shares and nobody may change.
    static boost::intrusive_ptr<STEPSchema_Axis2Placement3d> DefaultAxis2Placement3d(bool fresh);

    static boost::intrusive_ptr<STEPSchema_NamedUnit> CreateLengthUnit(Base_LengthUnit unit);
    static boost::intrusive_ptr<STEPSchema_NamedUnit> CreatePlaneAngleUnit(Base_AngleUnit unit);
    static boost::intrusive_ptr<STEPSchema_DerivedUnit>
    CreateDerivedUnit(const boost::intrusive_ptr<STEPSchema_NamedUnit>& unit, double exponent);

    //! A complex instance of SI_UNIT and Kind, which is a class such as STEPSchema_LengthUnit.
    template <class Kind>
    static boost::intrusive_ptr<STEPSchema_NamedUnit> CreateSIUnit(STEPSchema_SiUnitName name,
                                                                   std::optional<STEPSchema_SiPrefix> prefix = {})
    {
        const auto definition = STEPSchema_SiUnit::Create();
        definition->prefix = prefix;
        definition->name = name;

        const auto unit = STEPSchema_CombinedNamedUnit::Create();
        unit->parts = {Kind::Create(), definition};
        return unit;
    }

    //! The unit called `name` that measures so many millimetres, or radians.
    static boost::intrusive_ptr<STEPSchema_NamedUnit> CreateConversionBasedLengthUnit(const char* name,
                                                                                      double millimetres);
    static boost::intrusive_ptr<STEPSchema_NamedUnit> CreateConversionBasedAngleUnit(const char* name, double radians);

    //! The SI radian: a complex instance of PLANE_ANGLE_UNIT and SI_UNIT, new on every call.
    static boost::intrusive_ptr<STEPSchema_NamedUnit> CreateSIPlaneAngleUnit();

    //! A MEASURE_WITH_UNIT of class T whose value is a typed value of class Measure, such as LENGTH_MEASURE(2.5).
    template <class T, class Measure>
    static boost::intrusive_ptr<T> CreateMeasure(double value, const STEPSchema_Unit& unit)
    {
        auto typed = Measure::Create();
        typed->value = value;

        auto measure = T::Create();
        measure->value_component = typed;
        measure->unit_component = unit;
        return measure;
    }

    //! The two-dimensional context of p-curves, new on every call. It carries no units and no uncertainty.
    static boost::intrusive_ptr<STEPSchema_CombinedRepresentationContext> CreateParametricContext();

    //! What the generator makes of the object, converting it unless that was done before; null on failure.
    //! Algo_Curve::PreprocessCurve and Algo_Surface::PreprocessSurface replace the geometry that has no driver.
    static boost::intrusive_ptr<STEPSchema_Curve> Paste(Base_GeneratorV2& generator, const Handle(Geom_Curve) & curve);
    static boost::intrusive_ptr<STEPSchema_Curve> Paste(Base_GeneratorV2& generator,
                                                        const Handle(Geom2d_Curve) & curve);
    static boost::intrusive_ptr<STEPWGGeom_Surface> Paste(Base_GeneratorV2& generator,
                                                          const Handle(Geom_Surface) & surface);

    //! Null also when the shape's entity is no T.
    template <class T>
    static boost::intrusive_ptr<T> Paste(Base_GDriverContext& context, const TopoDS_Shape& shape)
    {
        return STEPSchema_Cast<T>(PasteShape(context, shape));
    }

    //! These return null, so that a driver can leave with `return AddFailMessage(...)`. `number` fills a "%d".
    static std::nullptr_t AddFailMessage(Base_GeneratorV2& generator, const Handle(Standard_Transient) & object,
                                         const char* text);
    static std::nullptr_t AddFailMessage(Base_GeneratorV2& generator, const TopoDS_Shape& shape, const char* text);
    static std::nullptr_t AddFailMessage(Base_GeneratorV2& generator, const TopoDS_Shape& shape, const char* text,
                                         int number);

private:
    static STEPSchema_BaseEntity* PasteShape(Base_GDriverContext& context, const TopoDS_Shape& shape);
};

} // namespace orvek::internal
