/*
 * Turns each product that the walk reaches into a part or an assembly, and each usage into a
 * placed instance. The bodies of a product's shapes are sorted by kind and handed to B-rep,
 * faceted or tessellated providers, gathered in one Contents together with the common colour; the
 * part is then made from it, and properties and PMI are added to the element. Units are cached per
 * representation for the whole transfer. An assembly has to be mapped before its occurrences,
 * because these look up the colour that it left in myAppearances.
 */
#include <STEPModelG/STEPModelG_ProductStructureConverter.hpp>

#include <Algo/Algo_Transform.hpp>
#include <ModelData/ModelData_PropertyTable.hpp>
#include <STEP/STEP_ReaderParametersImpl.hpp>
#include <STEPBase/STEPBase_ImportErrorSaver.hpp>
#include <STEPG/STEPG_GeneratorBuilder.hpp>
#include <STEPModelG/STEPModelG_BRepRepresentationProvider.hpp>
#include <STEPModelG/STEPModelG_CommonStyle.hpp>
#include <STEPModelG/STEPModelG_FacetedPolyRepresentationProvider.hpp>
#include <STEPModelG/STEPModelG_Helper.hpp>
#include <STEPModelG/STEPModelG_PMITableProvider.hpp>
#include <STEPModelG/STEPModelG_PropertyTableProvider.hpp>
#include <STEPModelG/STEPModelG_TessellatedPolyRepresentationProvider.hpp>

namespace orvek::internal {

using Converter = STEPModelG_ProductStructureConverter;

//! The geometry and the colour of one product.
struct Converter::Contents
{
    bool HasGeometry() const { return brep || !faceted.empty() || !tessellated.empty(); }

    //! The bodies get no colours of their own then.
    void SetCommonAppearance(const ModelData_Appearance& common)
    {
        appearance = common;
        // Reaches only the providers present now, so all bodies have to be added first.
        if (brep)
            brep->myPerItemColor = false;
        for (const auto& provider : faceted)
            provider->myPerItemColor = false;
        for (const auto& provider : tessellated)
            provider->myPerItemColor = false;
    }

    Base_UTF16String name;
    std::shared_ptr<STEPModelG_BRepRepresentationProvider> brep;
    std::vector<std::shared_ptr<STEPModelG_FacetedPolyRepresentationProvider>> faceted;
    std::vector<std::shared_ptr<STEPModelG_TessellatedPolyRepresentationProvider>> tessellated;
    ModelData_Appearance appearance;

    //! What the B-rep body added last is converted with; the next one mostly needs the same.
    std::shared_ptr<STEPG_GeneratorBuilder> generatorBuilder;
    STEPModelG_ContextValues generatorContext;
};

namespace {

//! Removes the bodies that an earlier shape of the product has given already.
void DropRepeatedBodies(STEPModelG_BodiesExtractor& bodies, STEPModelG_EntitySet& taken)
{
    // A failed insert means that the item is known already, so its body goes. The four lists share
    // the set, and an item found in two of them stays in the one named first here: kept under
    // BRepBodies, it is dropped from GeometricSets.
    for (auto* list : {&bodies.BRepBodies, &bodies.FacetedBodies, &bodies.TessellatedBodies, &bodies.GeometricSets})
        std::erase_if(*list, [&](const STEPModelG_Body& body) { return !taken.insert(body.item.get()).second; });
}

} // namespace

// The error saver is built from the member myInfo, since the parameter has been moved from by
// then; this needs myInfo to be declared before myErrorSaver in the class.
Converter::STEPModelG_ProductStructureConverter(const ModelData_Model& target,
                                                std::shared_ptr<const STEP_ReaderParametersImpl> parameters,
                                                std::shared_ptr<Base_RWInfo> info,
                                                const STEPBase_ExternalReferencesRepository& repository,
                                                std::shared_ptr<const STEPBase_TransferContext> transferContext)
    : STEPModelG_ProductStructureVisitor(target, repository), myParameters(std::move(parameters)),
      myInfo(std::move(info)), myTransferContext(std::move(transferContext)),
      myErrorSaver(Base_MakeShared<STEPBase_ImportErrorSaver>(myInfo))
{
}

Converter::Element Converter::MapProduct(const STEPSchema_BaseEntity& product, const Base_UTF16String& name)
{
    const Contents contents = CreateRepresentationProviders(product, name);

    Element element;
    if (CurrentModel().IsAssembly(product)) {
        ModelData_Assembly assembly = myBuilder.CreateAssembly(name);
        // An assembly's own geometry goes to an extra part of the same name inside it, and the
        // colour goes with that part. Without geometry, the colour is kept for the assembly's
        // occurrences to pick up in Map.
        if (contents.HasGeometry())
            assembly.AddInstance(MakePart(name, contents), name);
        else if (!contents.appearance.IsNull())
            myAppearances.emplace(&product, contents.appearance);
        element = assembly;
    } else {
        element = MakePart(name, contents);
    }

    if (const auto* definition = STEPSchema_As<STEPSchema_ProductDefinition>(product)) {
        ConvertProperties(*definition, element);
        if (myParameters->ReadPMI)
            ConvertPMI(*definition, element, contents);
    }
    // Stores a pointer to the file, not a copy, so the entries last only as long as the
    // repository's files.
    ElementFileNames.emplace_back(element, &CurrentFile());
    return element;
}

Converter::Element Converter::Map(const STEPSchema_NextAssemblyUsageOccurrence& occurrence)
{
    Element instance = MakeInstance(STEPModelG_Helper::Name(occurrence),
                                    myPlacements.InstanceTransformation(CurrentModel(), occurrence));

    const auto* assembly = STEPSchema_As<STEPSchema_BaseEntity>(occurrence.relating_product_definition);
    // The walk maps an assembly before its occurrences, so its colour is stored by now if there is
    // one. For an assembly with geometry of its own, or without a common colour, nothing is found
    // and the instance gets no appearance here.
    if (const auto inherited = myAppearances.find(assembly); inherited != myAppearances.end())
        myBuilder.SetAppearance(instance, inherited->second);
    return instance;
}

Converter::Element Converter::Map(const STEPSchema_MappedItem& item)
{
    const Base_UTF16String name = STEPModelG_Helper::Name(item);
    const auto placement = myPlacements.MappedItemTransformation(CurrentModel(), item);
    // The instance is still made, only without a transformation; the record tells such an item
    // from one placed at identity.
    if (!placement)
        ReportError(item, name, "Failed to place mapped item");
    return MakeInstance(name, placement);
}

void Converter::ReportError(const STEPSchema_BaseEntity& entity, const Base_UTF16String& name, const char* text)
{
    myErrorSaver->SaveError(STEPSchema_Cast<STEPSchema_BaseEntity>(entity), text, name, text);
}

void Converter::ReportMissingFile(const Element& user, const Base_UTF16String& path)
{
    // The size is taken before the push, so it is the position that a new entry gets. A user with
    // two missing files has one entry with two paths: the second emplace inserts nothing and
    // yields the index stored first.
    const auto [index, isNew] = myMissingFilesIndex.emplace(user, MissingFiles.size());
    if (isNew)
        MissingFiles.push_back({user, {}});
    MissingFiles[index->second].paths.push_back(path);
}

Converter::Contents Converter::CreateRepresentationProviders(const STEPSchema_BaseEntity& product,
                                                             const Base_UTF16String& name)
{
    Contents contents;
    contents.name = name;
    const auto& shapes = CurrentModel().ShapeRepresentations(product);
    // Returns before MainRepresentation is dereferenced. The contents then hold just the name, and
    // the product still becomes a part or an assembly, without geometry.
    if (shapes.empty()) {
        ReportError(product, name, "No shape representations");
        return contents;
    }

    STEPModelG_CommonStyle style(CurrentModel(), *CurrentModel().MainRepresentation(product));
    STEPModelG_EntitySet taken;
    for (const auto& shape : shapes) {
        STEPModelG_BodiesExtractor bodies;
        bodies.Extract(shape, *myParameters);
        if (!bodies.HasBodies())
            ReportError(product, name, "No bodies in representation");
        for (const STEPModelG_Body& loose : bodies.LooseTessellatedItems)
            ReportError(*loose.item, loose.item->name, "Failed to convert tesselated item");

        // With a single shape there is no earlier one to repeat. Repeats go before the style and
        // the providers see the bodies, so a body shared by two shapes counts once for the common
        // colour and is converted once.
        if (shapes.size() > 1)
            DropRepeatedBodies(bodies, taken);
        style.Add(bodies);
        AddBodies(bodies, *shape.myRepresentations.front(), contents);
    }

    if (const auto color = style.Color())
        contents.SetCommonAppearance(myBuilder.Model().Impl().appearances->Insert(*color));
    return contents;
}

void Converter::AddBodies(const STEPModelG_BodiesExtractor& bodies, const STEPSchema_Representation& main,
                          Contents& contents)
{
    // Geometric sets join the B-rep bodies in one provider, so a product has at most one of that
    // kind, however many shapes it has.
    for (const auto* list : {&bodies.BRepBodies, &bodies.GeometricSets}) {
        for (const STEPModelG_Body& body : *list)
            AddBRepBody(body, ContextValues(body, main), contents);
    }
    AddMeshBodies(bodies.FacetedBodies, main, contents.faceted);
    AddMeshBodies(bodies.TessellatedBodies, main, contents.tessellated);
}

void Converter::AddBRepBody(const STEPModelG_Body& body, const STEPModelG_ContextValues& context, Contents& contents)
{
    if (!contents.brep)
        contents.brep = Base_MakeShared<STEPModelG_BRepRepresentationProvider>(
            myBuilder.Model().Impl(), CurrentFile().model, myParameters, myTransferContext);

    // Compares with the last builder only: bodies with contexts A, A, B, A get three builders, the
    // first of them used twice. A builder carries the units and the uncertainty, so it cannot
    // serve a body with different ones.
    if (!contents.generatorBuilder || contents.generatorContext != context) {
        contents.generatorBuilder = CreateGeneratorBuilder(contents.name, context);
        contents.generatorContext = context;
    }
    contents.brep->AddBody(body.item, contents.generatorBuilder);
}

//! The meshes of one shape share a provider, and so a representation, as long as they share their unit.
template <typename Provider>
void Converter::AddMeshBodies(const STEPModelG_Bodies& bodies, const STEPSchema_Representation& main,
                              std::vector<std::shared_ptr<Provider>>& providers)
{
    // An empty optional differs from every number, so the first body creates a provider and back()
    // is valid. Lengths 1, 1, 25.4, 1 give three providers, with two, one and one items. Being
    // local, the variable also makes each shape with meshes begin a new provider, even in the same
    // unit.
    std::optional<double> currentScale;
    for (const STEPModelG_Body& body : bodies) {
        const double scale = ContextValues(body, main).length;
        if (currentScale != scale)
            providers.push_back(Base_MakeShared<Provider>(myBuilder.Model().Impl(), CurrentFile().model, myParameters,
                                                          scale, myErrorSaver));
        providers.back()->myItems.push_back(body.item);
        currentScale = scale;
    }
}

//! What the context of a body's representation leaves open comes from the main representation of its shape.
const STEPModelG_ContextValues& Converter::ContextValues(const STEPModelG_Body& body,
                                                         const STEPSchema_Representation& main)
{
    // The first call for a representation fixes its values; later calls return them without
    // looking at main.
    const auto [values, isNew] = myContextValues.try_emplace(body.representation);
    if (isNew) {
        values->second = STEPModelG_ContextAnalyzer::Get(main.context_of_items);
        if (body.representation->context_of_items != main.context_of_items)
            values->second = STEPModelG_ContextAnalyzer::Get(body.representation->context_of_items, values->second);
    }
    return values->second;
}

std::shared_ptr<STEPG_GeneratorBuilder> Converter::CreateGeneratorBuilder(const Base_UTF16String& name,
                                                                          const STEPModelG_ContextValues& context) const
{
    // The product's name is appended to the path because a product is mapped before the walk
    // enters it.
    return Base_MakeShared<STEPG_GeneratorBuilder>(STEPG_GeneratorBuilder{.parameters = myParameters,
                                                                          .info = myInfo,
                                                                          .name = myBuilder.CurrentPath() + "/" + name,
                                                                          .lengthCoefficient = context.length,
                                                                          .angleCoefficient = context.angle,
                                                                          .uncertainty = context.uncertainty});
}

Converter::Element Converter::MakePart(const Base_UTF16String& name, const Contents& contents)
{
    const Element part = myBuilder.CreatePart(name);
    if (contents.brep)
        myBuilder.SetProvider(part, contents.brep);
    for (const auto& provider : contents.faceted)
        myBuilder.SetProvider(part, provider);
    for (const auto& provider : contents.tessellated)
        myBuilder.SetProvider(part, provider);
    if (!contents.appearance.IsNull())
        myBuilder.SetAppearance(part, contents.appearance);
    return part;
}

Converter::Element Converter::MakeInstance(const Base_UTF16String& name, const std::optional<gp_Trsf>& placement)
{
    const Element instance = myBuilder.CreateInstance(name);
    // Neither an identity nor a missing placement sets a transformation, so both give the same
    // instance.
    if (placement && !Algo_Transform::IsIdentity(*placement))
        myBuilder.SetTransformation(instance, *placement);
    return instance;
}

void Converter::ConvertProperties(const STEPSchema_ProductDefinition& product, Element& element)
{
    if (CurrentModel().Properties(product).empty())
        return;
    ModelData_PropertyTable table;
    table.AddProvider(Base_MakeShared<STEPModelG_PropertyTableProvider>(CurrentFile().model, product));
    element.AddProperties(table);
}

void Converter::ConvertPMI(const STEPSchema_ProductDefinition& product, Element& element, const Contents& contents)
{
    const auto& draughting = CurrentModel().DraughtingRepresentations(product);
    if (draughting.empty() && CurrentModel().SemanticItems(product).empty())
        return;

    // All PMI of a product shares one set of units, taken from its first draughting
    // representation; a product with semantic items alone passes a null context.
    const auto units =
        STEPModelG_ContextAnalyzer::Get(draughting.empty() ? nullptr : draughting.front()->context_of_items);
    const auto provider = STEPModelG_PMITableProviderBuilder::Build(CurrentFile().model, product,
                                                                    *CreateGeneratorBuilder(contents.name, units));
    if (!provider)
        return;

    ModelData_PMITable table;
    table.AddProvider(provider);
    // The B-rep provider has been given to its part already, but it is shared, so the context set
    // here reaches it there too.
    if (contents.brep)
        contents.brep->SetPMIContext(provider->CreatePMIContext(table));
    element.AddPMI(table);
}

} // namespace orvek::internal
