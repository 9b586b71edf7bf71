#pragma once

#include <Base/Base_Errors.hpp>
#include <ModelData/ModelData_SceneGraphElement.hpp>

#include <mutex>
#include <unordered_set>
#include <vector>

namespace orvek {

//! What a read or a write has to tell besides true or false. Safe from any thread.
class ORVEK_CORE_EXPORT Base_RWInfo
{
public:
    //! Referenced files that are missing or unreadable, and the instance that needs them (null outside any instance).
    struct MissingFiles
    {
        ModelData_SceneGraphElement element;
        std::vector<Base_UTF16String> paths;
    };

    //! One line on why the last operation returned false.
    Base_UTF16String FailureReason() const;

    //! Errors found in parallel come in no fixed order.
    std::vector<Base_ImportError> ImportErrors() const;
    std::vector<Base_ExportError> ExportErrors() const;
    std::vector<MissingFiles> MissingExternalFiles() const;

    //! Keeps the reason and returns false, for `return info.Fail(...)`.
    bool Fail(const Base_UTF16String& reason);

    //! For an operation that begins after a failed one, and keeps its errors.
    void ClearFailureReason();

    void Add(Base_ImportError error);
    void Add(Base_ExportError error);

    //! An element that is already listed keeps its first list.
    void Add(MissingFiles files);

    void Clear();

private:
    mutable std::mutex myMutex;
    Base_UTF16String myFailureReason;
    std::vector<Base_ImportError> myImportErrors;
    std::vector<Base_ExportError> myExportErrors;
    std::vector<MissingFiles> myMissingFiles;
    std::unordered_set<ModelData_SceneGraphElement, Base_HandleHash> myListedElements;
};

} // namespace orvek
