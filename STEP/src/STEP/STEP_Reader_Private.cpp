/*
 * Carries out a read in two stages. ReadFile parses the main file and builds a repository, which
 * calls back for the files it refers to; Transfer then converts that repository into a product
 * model. The stages share myRepository, so Transfer fails until a read has succeeded. Progress,
 * cancellation and errors go through myStatus and myInfo in both.
 */
#include <STEP/STEP_Reader_Private.hpp>

#include <Base/Base_Settings.hpp>
#include <ModelG/ModelG_ReaderHelper.hpp>
#include <P21RM/P21RM_Parser.hpp>
#include <STEP/STEP_ReaderParametersImpl.hpp>
#include <STEP/STEP_Settings.hpp>
#include <STEPBase/STEPBase_Helper.hpp>
#include <STEPBase/STEPBase_Model.hpp>
#include <STEPBase/STEPBase_TransferContext.hpp>
#include <STEPModelG/STEPModelG_Helper.hpp>
#include <STEPModelG/STEPModelG_PartSaver.hpp>
#include <STEPModelG/STEPModelG_ProductStructureConverter.hpp>

namespace orvek::internal {

STEP_Reader_Private::STEP_Reader_Private()
{
    // The parser requires this start-up to have run, so it is done before any read is possible.
    STEPBase_Helper::InitStatic();
}

bool STEP_Reader_Private::ReadFile(const Base_UTF16String& path)
{
    const auto entities = Parse(path, myInfo);
    if (!entities)
        return false;

    const auto repository = Base_MakeShared<STEPBase_ExternalReferencesRepository>(
        entities, path, [this](const Base_UTF16String& referenced) { return ParseReferencedFile(referenced); });
    // A cancelled referenced file comes back as null, just like one that failed to parse. Only
    // this check turns the cancellation into a failed read.
    if (myStatus.WasCanceled())
        return myInfo->Fail("Cancelled");

    // Assigned last, so a failed or cancelled read does not put a partial repository in place.
    myRepository = repository;
    return true;
}

std::shared_ptr<const STEPBase_Model> STEP_Reader_Private::Parse(const Base_UTF16String& path,
                                                                 const std::shared_ptr<Base_RWInfo>& info)
{
    const auto entities = Base_MakeShared<STEPBase_Model>();
    P21RM_Parser<STEPBase_Model> parser(entities, *myParameters.Impl(), myStatus, info, mySource);
    // The parser fills the model through its own shared pointer; on failure the partly filled
    // model is dropped.
    return parser.Parse(path) ? entities : nullptr;
}

std::shared_ptr<const STEPBase_Model> STEP_Reader_Private::ParseReferencedFile(const Base_UTF16String& path)
{
    if (myStatus.WasCanceled())
        return nullptr;

    // The failure of a referenced file is not that of the read, so it must not leave its reason there.
    const auto info = std::make_shared<Base_RWInfo>();
    const auto entities = Parse(path, info);
    // The import errors still reach the caller, even when the referenced file gave no entities.
    for (const Base_ImportError& error : info->ImportErrors())
        myInfo->Add(error);
    return entities;
}

bool STEP_Reader_Private::Transfer(ModelData_Model& model)
{
    if (!myRepository)
        return myInfo->Fail("No file has been read");

    // With this setting present, the part files are written in addition to the normal conversion,
    // not in place of it.
    if (const auto folder = Base_Settings::Default().StringValue(STEP_Settings::kPartsFolder))
        STEPModelG_PartSaver::SaveParts(*myRepository, *folder, myStatus);

    const auto files = myRepository->ExternalReferenceModels();
    const auto context = Base_MakeShared<STEPBase_TransferContext>();
    // Runs before the product structure is converted, and both steps work on the same context.
    STEPModelG_Helper::ConvertLayers(files, model, *context);

    STEPModelG_ProductStructureConverter converter(model, myParameters.Impl(), myInfo, *myRepository, context);
    converter.AcceptRoots(myStatus);
    // Read only after AcceptRoots, since the list belongs to the converter; its entries are moved
    // out.
    for (auto& missing : converter.MissingFiles)
        myInfo->Add(std::move(missing));

    // With a single file no element gets a path property, even when the option is on.
    if (myParameters.SaveExternalReferencePaths() && files.size() > 1) {
        for (auto& [element, file] : converter.ElementFileNames)
            STEPModelG_Helper::AddFileProperty(element, file->path);
    }

    ModelG_ReaderHelper::FinalizeImport(model, *myParameters.Impl(), myStatus);
    return true;
}

float STEP_Reader_Private::ProgressShare() const
{
    return myParameters.DelayedConversion() ? 90.0f : 20.0f;
}

std::vector<int> STEP_Reader_Private::TypeIds() const
{
    return STEPBase_Helper::TypeIds();
}

} // namespace orvek::internal
