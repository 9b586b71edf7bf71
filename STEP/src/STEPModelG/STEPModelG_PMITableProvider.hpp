#pragma once

#include <STEPG/STEPG_GeneratorBuilder.hpp>
#include <STEPModelG/STEPModelG_PMIContext.hpp>

#include <string_view>

namespace orvek::internal {

//! Fills the PMI table of a product when it is first read: first the drawn annotations, then the saved views that show
//! them, then the semantic PMI, which joins the annotation that presents it if there is one.
class STEPModelG_PMITableProvider final : public ModelData_PMITable::Provider
{
public:
    //! What a product's PMI is made from.
    struct Sources
    {
        //! Keeps the entities alive.
        std::shared_ptr<const STEPModelG_StructuredModel> model;
        //! The draughting models that have annotations and no camera.
        STEPModelG_Entities<STEPSchema_Representation> annotationRepresentations;
        //! Those that have both.
        STEPModelG_Entities<STEPSchema_Representation> savedViewRepresentations;
        Base_Vector<std::shared_ptr<STEPModelG_PMISemanticItem>> semanticItems;
    };

    STEPModelG_PMITableProvider(Sources sources, STEPG_GeneratorBuilder generatorBuilder);

    //! The context that Feed will fill, provided that the caller still holds it then.
    std::shared_ptr<STEPModelG_PMIContext> CreatePMIContext(const ModelData_PMITable& table);

    void Feed(ModelData_PMITable& table) const override;

    //! Files do not say what kind of PMI an annotation is, but its name usually does: "Flatness.1", "DATUM A".
    static ModelData_PMIType PMITypeFromName(std::string_view name);

private:
    void FeedGraphics(ModelData_PMITable& table, STEPModelG_PMIContext& context) const;
    void FeedSemantics(ModelData_PMITable& table, STEPModelG_PMIContext& context) const;

    Sources mySources;
    STEPG_GeneratorBuilder myGeneratorBuilder;
    std::weak_ptr<STEPModelG_PMIContext> myContext;
};

struct STEPModelG_PMITableProviderBuilder
{
    //! Null when the product has neither annotations outside saved views nor semantic PMI. The generator builder gives
    //! the units of the annotations and cameras.
    static std::shared_ptr<STEPModelG_PMITableProvider> Build(std::shared_ptr<const STEPModelG_StructuredModel> model,
                                                              const STEPSchema_ProductDefinition& product,
                                                              const STEPG_GeneratorBuilder& generatorBuilder);
};

} // namespace orvek::internal
