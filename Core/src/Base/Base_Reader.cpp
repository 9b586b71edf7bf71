#include <Base/Base_Reader_Private.hpp>

#include <Base/Base_ProgressScope.hpp>

namespace orvek {
namespace internal {

Base_Reader_Private::~Base_Reader_Private()
{
    // The info lists elements whose unfed providers hold the info in turn.
    myInfo->Clear();
}

bool Base_Reader_Private::ReadFile(const Base_StreamProvider& provider, const Base_UTF16String& path)
{
    struct BackToDisk
    {
        Base_FileSource& source;
        ~BackToDisk() { source = {}; }
    } guard{mySource};

    mySource = Base_FileSource(provider);
    return ReadFile(path);
}

bool Base_Reader_Private::ReadFile(std::istream& stream)
{
    const Base_UTF16String name = "<stream>";
    const std::shared_ptr<std::istream> borrowed(&stream, [](std::istream*) {});
    return ReadFile([&](const Base_UTF16String& path) { return path == name ? borrowed : nullptr; }, name);
}

} // namespace internal

Base_Reader::Base_Reader(std::unique_ptr<internal::Base_Reader_Private> reader) : myPrivate(std::move(reader)) {}

Base_Reader::~Base_Reader() = default;

void Base_Reader::BeginRead()
{
    myPrivate->myInfo->Clear();
    myPrivate->myStatus.BeginStage(0.0, myPrivate->ProgressShare() / 100.0);
}

bool Base_Reader::ReadFile(const Base_UTF16String& path)
{
    BeginRead();
    return myPrivate->ReadFile(path);
}

bool Base_Reader::ReadFile(std::istream& stream)
{
    BeginRead();
    return myPrivate->ReadFile(stream);
}

bool Base_Reader::ReadFile(const Base_StreamProvider& provider, const Base_UTF16String& path)
{
    BeginRead();
    return myPrivate->ReadFile(provider, path);
}

bool Base_Reader::Transfer(ModelData_Model& model)
{
    Base_ProgressStatus& status = myPrivate->myStatus;
    status.BeginStage(myPrivate->ProgressShare() / 100.0, 1.0);
    const bool transferred = myPrivate->Transfer(model);
    if (status.WasCanceled())
        return myPrivate->myInfo->Fail("Cancelled");

    const Base_ProgressScope whatIsLeft(status);
    return transferred;
}

const Base_RWInfo& Base_Reader::Info() const
{
    return *myPrivate->myInfo;
}

Base_ReaderParameters Base_Reader::Parameters() const
{
    return myPrivate->Parameters();
}

Base_ProgressStatus& Base_Reader::ProgressStatus()
{
    return myPrivate->myStatus;
}

std::vector<int> Base_Reader::TypeIds() const
{
    return myPrivate->TypeIds();
}

} // namespace orvek
