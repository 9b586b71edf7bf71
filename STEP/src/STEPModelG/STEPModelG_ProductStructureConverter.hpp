#pragma once

#include <Base/Base_RWInfo.hpp>
#include <STEPModelG/STEPModelG_ContextAnalyzer.hpp>
#include <STEPModelG/STEPModelG_Placements.hpp>
#include <STEPModelG/STEPModelG_ProductStructureVisitor.hpp>

namespace orvek::internal {

class Base_ErrorSaver;
struct STEP_ReaderParametersImpl;
struct STEPBase_TransferContext;
struct STEPG_GeneratorBuilder;
struct STEPModelG_Body;
class STEPModelG_BodiesExtractor;

//! The import proper: makes the parts, assemblies and instances of a read file, with their names, placements and
//! colours. Geometry, properties and PMI are attached as providers, which convert them later.
//! One converter serves one transfer, on one thread.
class STEPModelG_ProductStructureConverter final : public STEPModelG_ProductStructureVisitor
{
public:
    STEPModelG_ProductStructureConverter(const ModelData_Model& target,
                                         std::shared_ptr<const STEP_ReaderParametersImpl> parameters,
                                         std::shared_ptr<Base_RWInfo> info,
                                         const STEPBase_ExternalReferencesRepository& repository,
                                         std::shared_ptr<const STEPBase_TransferContext> transferContext);

    //! After the walk: each part and assembly, with the file that it came from.
    std::vector<std::pair<Element, const File*>> ElementFileNames;
    //! After the walk: the files that could not be loaded, by the element that needs them.
    std::vector<Base_RWInfo::MissingFiles> MissingFiles;

private:
    struct Contents;

    Element MapProduct(const STEPSchema_BaseEntity& product, const Base_UTF16String& name) override;
    Element Map(const STEPSchema_NextAssemblyUsageOccurrence& occurrence) override;
    Element Map(const STEPSchema_MappedItem& item) override;
    void ReportError(const STEPSchema_BaseEntity& entity, const Base_UTF16String& name, const char* text) override;
    void ReportMissingFile(const Element& user, const Base_UTF16String& path) override;

    Contents CreateRepresentationProviders(const STEPSchema_BaseEntity& product, const Base_UTF16String& name);
    void AddBodies(const STEPModelG_BodiesExtractor& bodies, const STEPSchema_Representation& main, Contents& contents);
    void AddBRepBody(const STEPModelG_Body& body, const STEPModelG_ContextValues& context, Contents& contents);
    template <typename Provider>
    void AddMeshBodies(const Base_Vector<STEPModelG_Body>& bodies, const STEPSchema_Representation& main,
                       std::vector<std::shared_ptr<Provider>>& providers);
    const STEPModelG_ContextValues& ContextValues(const STEPModelG_Body& body, const STEPSchema_Representation& main);
    std::shared_ptr<STEPG_GeneratorBuilder> CreateGeneratorBuilder(const Base_UTF16String& name,
                                                                   const STEPModelG_ContextValues& context) const;

    Element MakePart(const Base_UTF16String& name, const Contents& contents);
    Element MakeInstance(const Base_UTF16String& name, const std::optional<gp_Trsf>& placement);
    void ConvertProperties(const STEPSchema_ProductDefinition& product, Element& element);
    void ConvertPMI(const STEPSchema_ProductDefinition& product, Element& element, const Contents& contents);

    std::shared_ptr<const STEP_ReaderParametersImpl> myParameters;
    std::shared_ptr<Base_RWInfo> myInfo;
    std::shared_ptr<const STEPBase_TransferContext> myTransferContext;
    std::shared_ptr<Base_ErrorSaver> myErrorSaver;
    STEPModelG_Placements myPlacements;
    //! Representation with bodies -> its units and uncertainty.
    STEPModelG_EntityMap<STEPModelG_ContextValues> myContextValues;
    //! Assembly without geometry of its own -> the colour that it passes to its instances.
    STEPModelG_EntityMap<ModelData_Appearance> myAppearances;
    //! Element -> its entry in MissingFiles.
    std::unordered_map<Element, std::size_t, Base_HandleHash> myMissingFilesIndex;
};

} // namespace orvek::internal
