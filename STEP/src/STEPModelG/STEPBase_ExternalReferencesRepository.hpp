#pragma once

#include <Base/Base_String.hpp>
#include <Base/Base_UTF16String.hpp>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace orvek::internal {

class STEPBase_Model;
class STEPModelG_StructuredModel;

//! The file that was read and all the files that it names, directly or through others, each parsed and indexed once.
//! Every name is looked for below the directory of the first file. Read-only after construction.
class STEPBase_ExternalReferencesRepository
{
public:
    struct File
    {
        //! The directory and the name under which the file was first met.
        Base_UTF16String path;
        //! Null when the file is missing or could not be parsed.
        std::shared_ptr<const STEPModelG_StructuredModel> model;
    };

    //! Gives the entities of a file, or null when it is missing or cannot be parsed.
    using Parser = std::function<std::shared_ptr<const STEPBase_Model>(const Base_UTF16String& path)>;

    //! `entities` are those of the file at `path`; the others are loaded with `parser` before this returns.
    STEPBase_ExternalReferencesRepository(const std::shared_ptr<const STEPBase_Model>& entities,
                                          const Base_UTF16String& path, const Parser& parser);

    STEPBase_ExternalReferencesRepository(const STEPBase_ExternalReferencesRepository&) = delete;
    STEPBase_ExternalReferencesRepository& operator=(const STEPBase_ExternalReferencesRepository&) = delete;

    const File& MainFile() const { return myFiles.front(); }

    //! The file of that name, as one of the loaded files writes it; null when none of them names it.
    const File* Find(std::string_view name) const;

    //! The models of the referenced files in the order of their loading, then that of the main file.
    std::vector<std::shared_ptr<const STEPModelG_StructuredModel>> ExternalReferenceModels() const;

private:
    const File& Load(const Base_UTF16String& path, const Parser& parser);

    std::deque<File> myFiles;
    std::unordered_map<Base_String, const File*, OrvekHash, OrvekEqual> myFilesByName;
    //! One file can go by many names, such as "a.stp" and "./a.stp".
    std::map<std::filesystem::path, const File*> myFilesByLocation;
};

} // namespace orvek::internal
