#include <P21WM/P21WM_OutputFile.hpp>

#include <cerrno>
#include <random>
#include <string>

namespace orvek::internal {

namespace fs = std::filesystem;

namespace {

//! Independent of the target's name, which may already be as long as a name can be.
std::string UnguessableName()
{
    std::random_device random;
    return ".orvek-" + std::to_string(std::uniform_int_distribution<std::uint64_t>()(random)) + ".tmp";
}

} // namespace

P21WM_OutputFile::P21WM_OutputFile(fs::path target) : myTarget(std::move(target))
{
    std::error_code ignored;
    const fs::file_status previous = fs::status(myTarget, ignored);
    if (!fs::exists(previous) || fs::is_regular_file(previous))
        myTemporary = myTarget.parent_path() / UnguessableName();

    errno = 0;
    myStream.open(myTemporary.empty() ? myTarget : myTemporary, std::ios::binary);
    if (myStream && fs::is_regular_file(previous))
        fs::permissions(myTemporary, previous.permissions() & fs::perms::all, ignored);
}

P21WM_OutputFile::~P21WM_OutputFile()
{
    if (myTemporary.empty())
        return;
    myStream.close();
    std::error_code ignored;
    fs::remove(myTemporary, ignored);
}

bool P21WM_OutputFile::Commit()
{
    myStream.close();
    if (!myStream)
        return false;
    if (!myTemporary.empty())
        fs::rename(myTemporary, myTarget, myRenameError);
    if (myRenameError)
        return false;
    myTemporary.clear();
    return true;
}

std::error_code P21WM_OutputFile::Error() const
{
    // Streams keep no cause, but the system call that failed inside them has left one in errno.
    return myRenameError ? myRenameError : std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

} // namespace orvek::internal
