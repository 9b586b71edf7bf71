#pragma once

#include <Base/Base_FileSource.hpp>
#include <Base/Base_ProgressStatus.hpp>
#include <Base/Base_RWInfo.hpp>
#include <Base/Base_ReaderParameters.hpp>

namespace orvek {

class ModelData_Model;

namespace internal {
class Base_Reader_Private;
}

//! Reads files of one format into product models: first ReadFile, then Transfer.
//!
//!     ModelData_Model model;
//!     if (!reader.ReadFile("pump.stp") || !reader.Transfer(model))
//!         std::cerr << reader.Info().FailureReason() << '\n';
//!
//! One reader serves one thread at a time; any number of readers may run side by side.
class ORVEK_CORE_EXPORT Base_Reader
{
public:
    explicit Base_Reader(std::unique_ptr<internal::Base_Reader_Private> reader);
    virtual ~Base_Reader();

    //! Parses a file and those that it references. After a failure the reader still holds the previous file.
    bool ReadFile(const Base_UTF16String& path);

    //! The same for a file that lies in a stream. The files that it references count as missing.
    bool ReadFile(std::istream& stream);

    //! The same with every file, the referenced ones included, opened by the provider.
    bool ReadFile(const Base_StreamProvider& provider, const Base_UTF16String& path);

    //! Adds the contents of the file read last to the model, which does not depend on the reader afterwards.
    //! False when nothing was read, or when the work was cancelled.
    bool Transfer(ModelData_Model& model);

    //! The errors since the last ReadFile began.
    const Base_RWInfo& Info() const;

    //! Shares its values with the reader. The class of each format has a form with more options.
    Base_ReaderParameters Parameters() const;

    Base_ProgressStatus& ProgressStatus();

    //! Numbers that identify the format.
    std::vector<int> TypeIds() const;

protected:
    internal::Base_Reader_Private& Private() const { return *myPrivate; }

private:
    void BeginRead();

    std::unique_ptr<internal::Base_Reader_Private> myPrivate;
};

} // namespace orvek
