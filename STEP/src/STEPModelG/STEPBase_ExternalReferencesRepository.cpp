#include <STEPModelG/STEPBase_ExternalReferencesRepository.hpp>

#include <Base/Base_Helper.hpp>
#include <STEPModelG/STEPModelG_Helper.hpp>
#include <STEPModelG/STEPModelG_StructuredModelBuilder.hpp>

#include <algorithm>

namespace orvek::internal {

namespace {

std::filesystem::path Location(const Base_UTF16String& path)
{
    std::error_code error;
    const auto location = std::filesystem::canonical(path.ToPath(), error);
    return error ? path.ToPath().lexically_normal() : location;
}

//! Files from Windows name their subfolders with backslashes; the slash works everywhere.
Base_String WithSlashes(Base_String name)
{
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

} // namespace

STEPBase_ExternalReferencesRepository::STEPBase_ExternalReferencesRepository(
    const std::shared_ptr<const STEPBase_Model>& entities, const Base_UTF16String& path, const Parser& parser)
{
    myFiles.push_back({path, STEPModelG_StructuredModelBuilder::Build(entities)});
    myFilesByLocation.emplace(Location(path), &myFiles.front());

    // Loading appends to the files, so this goes breadth-first.
    const Base_UTF16String directory = Base_Helper::SplitPath(path).directory;
    for (std::size_t i = 0; i < myFiles.size(); ++i) {
        if (!myFiles[i].model)
            continue;
        for (const auto& assignment : myFiles[i].model->myFileAssignments) {
            const Base_String name = STEPModelG_Helper::ExternalFileName(*assignment);
            if (!myFilesByName.contains(name))
                myFilesByName.emplace(name, &Load(directory + WithSlashes(name), parser));
        }
    }
}

const STEPBase_ExternalReferencesRepository::File&
STEPBase_ExternalReferencesRepository::Load(const Base_UTF16String& path, const Parser& parser)
{
    const File*& file = myFilesByLocation[Location(path)];
    if (!file) {
        const auto entities = parser(path);
        myFiles.push_back({path, entities ? STEPModelG_StructuredModelBuilder::Build(entities) : nullptr});
        file = &myFiles.back();
    }
    return *file;
}

const STEPBase_ExternalReferencesRepository::File*
STEPBase_ExternalReferencesRepository::Find(std::string_view name) const
{
    const auto found = myFilesByName.find(name);
    return found == myFilesByName.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<const STEPModelG_StructuredModel>>
STEPBase_ExternalReferencesRepository::ExternalReferenceModels() const
{
    std::vector<std::shared_ptr<const STEPModelG_StructuredModel>> models;
    for (auto file = myFiles.begin() + 1; file != myFiles.end(); ++file) {
        if (file->model)
            models.push_back(file->model);
    }
    models.push_back(MainFile().model);
    return models;
}

} // namespace orvek::internal
