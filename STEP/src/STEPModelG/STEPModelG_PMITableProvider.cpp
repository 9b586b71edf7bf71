/*
 * Converts the drawn and the semantic PMI of one product into entries of its table. Build sorts
 * the product's draughting models by whether they hold a camera, adds the semantic items and hands
 * all of this to the provider as its sources. Feed works through them later, with a context in
 * which each step finds what earlier ones converted. Semantic items look there for the annotation
 * that presents them, so graphics have to be fed first.
 */
#include <STEPModelG/STEPModelG_PMITableProvider.hpp>

#include <STEPModelG/STEPModelG_AnnotationConverter.hpp>
#include <STEPModelG/STEPModelG_SavedViewConverter.hpp>
#include <STEPModelG/STEPModelG_SemanticConverter.hpp>
#include <STEPModelG/STEPModelG_Words.hpp>

#include <algorithm>

namespace orvek::internal {
namespace {

//! The first word that a name contains decides: "Datum note" is a note.
constexpr std::pair<std::string_view, ModelData_PMIType> kTypeWords[] = {
    {"note", ModelData_PMIType::Note},
    {"datum", ModelData_PMIType::Datum},
    {"dimension", ModelData_PMIType::Dimension},
    {"size", ModelData_PMIType::Dimension},
    {"angularity", ModelData_PMIType::Tolerance},
    {"runout", ModelData_PMIType::Tolerance},
    {"circularity", ModelData_PMIType::Tolerance},
    {"coaxiality", ModelData_PMIType::Tolerance},
    {"concentricity", ModelData_PMIType::Tolerance},
    {"cylindricity", ModelData_PMIType::Tolerance},
    {"flatness", ModelData_PMIType::Tolerance},
    {"parallelism", ModelData_PMIType::Tolerance},
    {"perpendicularity", ModelData_PMIType::Tolerance},
    {"position", ModelData_PMIType::Tolerance},
    {"profile of", ModelData_PMIType::Tolerance},
    {"roundness", ModelData_PMIType::Tolerance},
    {"straightness", ModelData_PMIType::Tolerance},
    {"symmetry", ModelData_PMIType::Tolerance},
    {"tolerance", ModelData_PMIType::Tolerance},
    {"fcf", ModelData_PMIType::FeatureControlFrame},
    {"feature control frame", ModelData_PMIType::FeatureControlFrame},
};

//! A callout or an annotation occurrence that lies in no plane.
bool IsAnnotation(const STEPSchema_RepresentationItem* item)
{
    // Planes are excluded although they may be annotation occurrences too, because FeedGraphics
    // converts them in a pass of their own.
    return STEPSchema_As<STEPSchema_DraughtingCallout>(item) ||
           (STEPSchema_As<STEPSchema_AnnotationOccurrence>(item) && !STEPSchema_As<STEPSchema_AnnotationPlane>(item));
}

template <class Item>
bool Holds(const STEPSchema_Representation& representation)
{
    return std::any_of(representation.items.begin(), representation.items.end(),
                       [](const auto& item) { return STEPSchema_As<Item>(item) != nullptr; });
}

//! The first converted annotation of the item that has no meaning yet, or null.
ModelData_PMIData FindPresentation(const STEPModelG_PMISemanticItem& item, const STEPModelG_PMIContext& context)
{
    // Data that already has a semantic element is passed over, so a second item presented by the
    // same annotation does not overwrite the first one's meaning. It takes its next free
    // annotation or, failing that, gets data of its own.
    for (const auto& annotation : item.myAnnotations)
        if (const auto& data = context.Find(*annotation); !data.IsNull() && data.SemanticElement().IsNull())
            return data;
    return {};
}

} // namespace

STEPModelG_PMITableProvider::STEPModelG_PMITableProvider(Sources sources, STEPG_GeneratorBuilder generatorBuilder)
    : mySources(std::move(sources)), myGeneratorBuilder(std::move(generatorBuilder))
{
}

std::shared_ptr<STEPModelG_PMIContext> STEPModelG_PMITableProvider::CreatePMIContext(const ModelData_PMITable& table)
{
    auto context = Base_MakeShared<STEPModelG_PMIContext>(table);
    // A later call replaces this context, and Feed then fills only the newer one.
    myContext = context;
    return context;
}

void STEPModelG_PMITableProvider::Feed(ModelData_PMITable& table) const
{
    auto context = myContext.lock();
    // Without a caller's context a temporary one still serves, since the steps below exchange
    // their results through it. It is gone when Feed returns.
    if (!context)
        context = Base_MakeShared<STEPModelG_PMIContext>(table);

    FeedGraphics(table, *context);
    FeedSemantics(table, *context);
}

void STEPModelG_PMITableProvider::FeedGraphics(ModelData_PMITable& table, STEPModelG_PMIContext& context) const
{
    const auto generator = myGeneratorBuilder.Build();
    STEPModelG_AnnotationConverter annotations(*generator, table, context);
    // The planes of all representations are converted before any annotation listed directly among
    // the items, hence two loops over the same sources instead of one.
    for (const auto& representation : mySources.annotationRepresentations)
        for (const auto& item : representation->items)
            if (const auto* plane = STEPSchema_As<STEPSchema_AnnotationPlane>(item))
                annotations.ConvertAnnotationPlane(*plane);

    for (const auto& representation : mySources.annotationRepresentations)
        for (const auto& item : representation->items)
            if (IsAnnotation(item.get()))
                annotations.ConvertAnnotation(*item);

    // Views come after the annotations because they refer to them through the context. The
    // generator's unit coefficient gives the cameras the same scale as the annotations.
    STEPModelG_SavedViewConverter views(generator->UnitCoef(), table, context);
    for (const auto& representation : mySources.savedViewRepresentations)
        views.ConvertSavedView(*representation);
}

void STEPModelG_PMITableProvider::FeedSemantics(ModelData_PMITable& table, STEPModelG_PMIContext& context) const
{
    for (const auto& item : mySources.semanticItems) {
        ModelData_PMIData data = FindPresentation(*item, context);
        // This has to be asked before the semantic element is set, while null still means that no
        // annotation was found.
        const bool isNew = data.IsNull();
        data.SetSemanticElement(STEPModelG_SemanticConverter::Convert(*item));
        // Data found through an annotation is only completed, not added a second time.
        if (isNew)
            table.Add(data);
        // The item is registered in both cases, so that DataOf finds the data from the semantic
        // side even if an association names no annotation.
        context.Add(*item, data);
    }
}

ModelData_PMIType STEPModelG_PMITableProvider::PMITypeFromName(std::string_view name)
{
    // The order of the table settles names with several words: one with both "size" and
    // "tolerance" is a Dimension, because "size" stands earlier. "Flatness.1" gets past the note,
    // datum and dimension words and ends as a Tolerance.
    for (const auto& [word, type] : kTypeWords)
        if (Mentions(name, {word}))
            return type;
    return ModelData_PMIType::Undefined;
}

std::shared_ptr<STEPModelG_PMITableProvider>
STEPModelG_PMITableProviderBuilder::Build(std::shared_ptr<const STEPModelG_StructuredModel> model,
                                          const STEPSchema_ProductDefinition& product,
                                          const STEPG_GeneratorBuilder& generatorBuilder)
{
    STEPModelG_PMITableProvider::Sources sources;
    for (const auto& representation : model->DraughtingRepresentations(product)) {
        // A camera makes a view even when it shows no annotation, as the standard views of many systems do.
        if (Holds<STEPSchema_CameraModelD3>(*representation))
            sources.savedViewRepresentations.push_back(representation);
        else if (Holds<STEPSchema_AnnotationOccurrence>(*representation) ||
                 Holds<STEPSchema_DraughtingCallout>(*representation))
            sources.annotationRepresentations.push_back(representation);
    }
    sources.semanticItems = model->SemanticItems(product);
    // Saved views do not count here: a product that has nothing else gets no provider.
    if (sources.annotationRepresentations.empty() && sources.semanticItems.empty())
        return nullptr;

    // The pointer is moved only now because the calls above still go through it. From here on the
    // sources share ownership of the model and so keep the entities alive.
    sources.model = std::move(model);
    return Base_MakeShared<STEPModelG_PMITableProvider>(std::move(sources), generatorBuilder);
}

} // namespace orvek::internal
