#pragma once

#include <Base/Base_GeneratorV2.hpp>
#include <BaseGGeom/BaseGGeom_Surface.hpp>
#include <ModelData/ModelData_Color.hpp>
#include <STEPSchema/STEPSchema.hpp>

namespace orvek::internal {

//! Units, colours, and the drivers' dealings with their generator.
class STEPG_Helper
{
public:
    //! The size of the unit in the model's units, millimetres and radians. It is 1 for a unit of another kind, an
    //! empty one, and one that is defined by itself.
    static double UnitCoefficient(const STEPSchema_NamedUnit& unit);
    static double UnitCoefficient(const STEPSchema_Unit& unit);

    //! The measure in the model's units. False, with `value` untouched, when the measure is no number.
    static bool ConvertMeasureWithUnit(const STEPSchema_MeasureWithUnit& measure, double& value);

    //! The first colour among the styles, with the opacity of the last transparency. False, with `color` untouched,
    //! when they hold none.
    static bool FindAndConvertColor(const STEPSchema_PresentationStyleAssignment& assignment, ModelData_Color& color);

    //! The same for the item's first style assignment.
    static bool FindAndConvertColor(const STEPSchema_StyledItem& item, ModelData_Color& color);

    //! The result of the entity, converted if need be. Null when the entity is null, fails, or gives something that
    //! is no `Result`: a BaseGGeom_Curve, BaseGGeom_PCurve, BaseGGeom_Surface, Geom_CartesianPoint or TopoDS_HShape.
    template <class Result = Standard_Transient>
    static opencascade::handle<Result> PasteEntity(Base_GeneratorV2& generator, const Base_GeneratorV2::Entity& entity)
    {
        Base_GDriverContext context(generator);
        Handle(Standard_Transient) result;
        Base_Binder* binder = nullptr;
        generator.Paste(entity, result, binder, context);
        return dynamic_cast<Result*>(result.get());
    }

    static void AddFailMessage(Base_GeneratorV2& generator, const Base_GeneratorV2::Entity& entity, const char* text);
    static void AddWarningMessage(Base_GeneratorV2& generator, const Base_GeneratorV2::Entity& entity,
                                  const char* text);

    //! A failure whose text has been through Base_GeneratorV2::tr already.
    static void AddFailMessageText(Base_GeneratorV2& generator, const Base_GeneratorV2::Entity& entity,
                                   const TCollection_ExtendedString& text);

    //! The scales turn the file's parameters into those of the surface. Absurd ones make the result ignore p-curves.
    static Handle(BaseGGeom_Surface)
        MakeSurfaceResult(const Handle(Geom_Surface) & surface, double uScale = 1.0, double vScale = 1.0);
};

} // namespace orvek::internal
