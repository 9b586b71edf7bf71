#pragma once

#include <Base/Base_UTF16String.hpp>
#include <ModelData/ModelData_Model.hpp>
#include <STEP/STEP_Export.hpp>

#include <memory>

namespace orvek {

namespace internal {
class STEPBase_ExternalReferencesRepository;
}

//! Works on the entities of a read file, without converting them.
//!
//!     STEP_Reader reader;
//!     if (reader.ReadFile("pump.stp"))
//!         reader.CreateFileModelTools().SavePerPart("parts");
//!
//! The tools keep the file that was read when they were made, whatever becomes of the reader. Safe from any thread.
class ORVEK_STEP_EXPORT STEP_FileModelTools
{
public:
    //! Empty tools, as a reader gives them that has read nothing.
    STEP_FileModelTools() = default;

    bool IsEmpty() const { return !myRepository; }

    //! Writes the geometry of every part, those of referenced files included, into a file of its own. The folder is
    //! created if need be. A file is named after its part, with "_" for what a file name cannot hold and a counter for
    //! a name that another part has taken; it replaces an older file of that name.
    //!
    //! Returns the product structure with its names, but without placements or geometry. A part whose file was written
    //! has its path in the property ModelData_PropertyTable::ExternalFilenamePropertyName(); a failed write is logged.
    //! Empty tools return an empty model.
    ModelData_Model SavePerPart(const Base_UTF16String& folder) const;

private:
    friend class STEP_Reader;

    std::shared_ptr<const internal::STEPBase_ExternalReferencesRepository> myRepository;
};

} // namespace orvek
