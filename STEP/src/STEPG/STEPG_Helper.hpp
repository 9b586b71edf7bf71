#pragma once

#include <Base/Base_GeneratorV2.hpp>
#include <BaseGGeom/BaseGGeom_Surface.hpp>
#include <ModelData/ModelData_Color.hpp>
#include <STEPBase/STEPBase_ExportModel.hpp>
#include <STEPSchema/STEPSchema.hpp>

namespace orvek::internal {

struct FaultyFaceSaver;
struct STEPG_GeneratorBuilder;
class STEPModelG_StructuredModel;
class STEPModelWG_Contexts;

//! Units, colours, the drivers' dealings with their generator, and the dumps.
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

    // The dumps, in STEPG_Dumps.cpp, cut pieces out of a read file. They leave its entities as they are, so any number
    // of them may run at once.

    //! One part whose only body is the face. The contexts must have the units of the face's file, and the uncertainty
    //! is in their length unit.
    static std::shared_ptr<STEPBase_ExportModel>
    CreateFileModelFromShape(const boost::intrusive_ptr<STEPSchema_FaceSurface>& face,
                             const STEPModelWG_Contexts& contexts, double uncertainty);

    //! A product with its shapes; without entities when it has none.
    static std::shared_ptr<STEPBase_ExportModel> CreateFileModelFromPart(const STEPSchema_BaseEntity& product,
                                                                         const STEPModelG_StructuredModel& model);

    //! Writes the faces of one body that failed, in the order of the file. `builder` made the generator.
    static void SaveFaultyFaces(FaultyFaceSaver& saver, const Base_GeneratorV2& generator,
                                const STEPG_GeneratorBuilder& builder);

    //! Logs a failure and returns false.
    static bool WriteDump(const STEPBase_ExportModel& model, const Base_UTF16String& path);
};

} // namespace orvek::internal
