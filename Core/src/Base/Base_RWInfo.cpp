#include <Base/Base_RWInfo.hpp>

namespace orvek {

Base_UTF16String Base_RWInfo::FailureReason() const
{
    const std::lock_guard lock(myMutex);
    return myFailureReason;
}

std::vector<Base_ImportError> Base_RWInfo::ImportErrors() const
{
    const std::lock_guard lock(myMutex);
    return myImportErrors;
}

std::vector<Base_ExportError> Base_RWInfo::ExportErrors() const
{
    const std::lock_guard lock(myMutex);
    return myExportErrors;
}

std::vector<Base_RWInfo::MissingFiles> Base_RWInfo::MissingExternalFiles() const
{
    const std::lock_guard lock(myMutex);
    return myMissingFiles;
}

bool Base_RWInfo::Fail(const Base_UTF16String& reason)
{
    const std::lock_guard lock(myMutex);
    myFailureReason = reason;
    return false;
}

void Base_RWInfo::ClearFailureReason()
{
    const std::lock_guard lock(myMutex);
    myFailureReason = {};
}

void Base_RWInfo::Add(Base_ImportError error)
{
    const std::lock_guard lock(myMutex);
    myImportErrors.push_back(std::move(error));
}

void Base_RWInfo::Add(Base_ExportError error)
{
    const std::lock_guard lock(myMutex);
    myExportErrors.push_back(std::move(error));
}

void Base_RWInfo::Add(MissingFiles files)
{
    const std::lock_guard lock(myMutex);
    if (myListedElements.insert(files.element).second)
        myMissingFiles.push_back(std::move(files));
}

void Base_RWInfo::Clear()
{
    const std::lock_guard lock(myMutex);
    myFailureReason = {};
    myImportErrors.clear();
    myExportErrors.clear();
    myMissingFiles.clear();
    myListedElements.clear();
}

} // namespace orvek
