/*
 * Passes the shared repository to the part saver, with a new progress status rather than the
 * reader's.
 */
#include <STEP/STEP_FileModelTools.hpp>

#include <STEPModelG/STEPModelG_PartSaver.hpp>

namespace orvek {

ModelData_Model STEP_FileModelTools::SavePerPart(const Base_UTF16String& folder) const
{
    if (IsEmpty())
        return {};
    return internal::STEPModelG_PartSaver::SaveParts(*myRepository, folder, Base_ProgressStatus());
}

} // namespace orvek
