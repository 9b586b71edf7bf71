#pragma once

#include <filesystem>
#include <fstream>
#include <system_error>

namespace orvek::internal {

//! A file that appears under its name only once it is complete.
//!
//! The bytes go to a temporary file in the same folder, which Commit renames. Renaming is atomic, so a full disk can
//! never cost the caller the previous file. A device or a pipe cannot be replaced and is written to directly.
class P21WM_OutputFile
{
public:
    explicit P21WM_OutputFile(std::filesystem::path target);
    P21WM_OutputFile(const P21WM_OutputFile&) = delete;
    //! Removes what was not committed.
    ~P21WM_OutputFile();

    //! In a failed state when the file could not be created.
    std::ostream& Stream() { return myStream; }

    bool Commit();

    //! Why the stream or Commit failed. Ask before making other system calls.
    std::error_code Error() const;

private:
    std::filesystem::path myTarget;
    std::filesystem::path myTemporary; //!< empty when there is nothing to rename or remove
    std::ofstream myStream;
    std::error_code myRenameError;
};

} // namespace orvek::internal
