/*
 * Walks the product structure of a read file, builds a model with the same structure and writes a
 * file for each part on the way. The base class drives the walk and calls the Map methods;
 * assemblies and instances become elements only, while parts are also saved.
 */
#include <STEPModelG/STEPModelG_PartSaver.hpp>

#include <STEPG/STEPG_Helper.hpp>
#include <STEPModelG/STEPModelG_Helper.hpp>

#include <filesystem>

namespace orvek::internal {

ModelData_Model STEPModelG_PartSaver::SaveParts(const STEPBase_ExternalReferencesRepository& repository,
                                                const Base_UTF16String& folder, const Base_ProgressStatus& status)
{
    // A folder that cannot be created shows when the files fail.
    std::error_code ignored;
    std::filesystem::create_directories(folder.ToPath(), ignored);

    ModelData_Model model;
    // An empty folder becomes "." because paths are joined with a slash: "/name" would point to
    // the root of the file system.
    STEPModelG_PartSaver(model, repository, folder.IsEmpty() ? Base_UTF16String(".") : folder).AcceptRoots(status);
    return model;
}

ModelData_SceneGraphElement STEPModelG_PartSaver::MapProduct(const STEPSchema_BaseEntity& product,
                                                             const Base_UTF16String& name)
{
    if (CurrentModel().IsAssembly(product))
        return myBuilder.CreateAssembly(name);

    Element part = myBuilder.CreatePart(name);
    const Base_UTF16String path = UniqueFileName(name);
    // A part that cannot be written stays in the result, only without the path property.
    if (SavePart(product, path))
        STEPModelG_Helper::AddFileProperty(part, path);
    return part;
}

ModelData_SceneGraphElement STEPModelG_PartSaver::Map(const STEPSchema_NextAssemblyUsageOccurrence& occurrence)
{
    return myBuilder.CreateInstance(STEPModelG_Helper::Name(occurrence));
}

ModelData_SceneGraphElement STEPModelG_PartSaver::Map(const STEPSchema_MappedItem& item)
{
    return myBuilder.CreateInstance(STEPModelG_Helper::Name(item));
}

Base_UTF16String STEPModelG_PartSaver::UniqueFileName(const Base_UTF16String& name)
{
    // One name maker serves the whole run, so parts of equal name, or without one, get different
    // files.
    return myFolder + "/" + myFileNames.Make(name.IsEmpty() ? Base_UTF16String("unnamed_part") : name);
}

bool STEPModelG_PartSaver::SavePart(const STEPSchema_BaseEntity& product, const Base_UTF16String& path) const
{
    const auto file = STEPG_Helper::CreateFileModelFromPart(product, CurrentModel());
    // A part that yields no entities leaves no file behind and counts as not saved.
    return !file->Entities().empty() && STEPG_Helper::WriteDump(*file, path);
}

} // namespace orvek::internal
