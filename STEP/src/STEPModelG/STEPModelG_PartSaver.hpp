#pragma once

#include <STEPBase/STEPBase_FileNames.hpp>
#include <STEPModelG/STEPModelG_ProductStructureVisitor.hpp>

namespace orvek::internal {

//! Writes each part of a read file, and of the files that it references, into a STEP file of its own.
class STEPModelG_PartSaver final : public STEPModelG_ProductStructureVisitor
{
public:
    //! Creates the folder if need be. The result has the names and the structure of the read file, and each part whose
    //! file was written has a property with its path.
    static ModelData_Model SaveParts(const STEPBase_ExternalReferencesRepository& repository,
                                     const Base_UTF16String& folder, const Base_ProgressStatus& status);

private:
    STEPModelG_PartSaver(const ModelData_Model& target, const STEPBase_ExternalReferencesRepository& repository,
                         const Base_UTF16String& folder)
        : STEPModelG_ProductStructureVisitor(target, repository), myFolder(folder)
    {
    }

    Element MapProduct(const STEPSchema_BaseEntity& product, const Base_UTF16String& name) override;
    Element Map(const STEPSchema_NextAssemblyUsageOccurrence& occurrence) override;
    Element Map(const STEPSchema_MappedItem& item) override;

    Base_UTF16String UniqueFileName(const Base_UTF16String& name);
    bool SavePart(const STEPSchema_BaseEntity& product, const Base_UTF16String& path) const;

    Base_UTF16String myFolder;
    STEPBase_FileNames myFileNames;
};

} // namespace orvek::internal
