#pragma once

#include <Base/Base_ProgressStatus.hpp>
#include <Base/Base_RWInfo.hpp>
#include <Base/Base_WriterParameters.hpp>

namespace orvek {

class ModelData_Model;
class ModelData_SceneGraphElementFilter;

namespace internal {
class Base_Writer_Private;
}

//! Writes product models as files of one format: first Transfer, then WriteFile.
//!
//!     if (!writer.Transfer(model) || !writer.WriteFile("pump.stp"))
//!         std::cerr << writer.Info().FailureReason() << '\n';
//!
//! One writer serves one thread at a time; any number of writers may run side by side.
class ORVEK_CORE_EXPORT Base_Writer
{
public:
    explicit Base_Writer(std::unique_ptr<internal::Base_Writer_Private> writer);
    virtual ~Base_Writer();

    //! Converts the model, or the elements that the filter lets through. After a failure the writer still holds the
    //! previous result.
    bool Transfer(const ModelData_Model& model);
    bool Transfer(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter);

    //! Writes the result, and beside it any files that it references. A file that fails keeps its old contents.
    bool WriteFile(const Base_UTF16String& path);

    //! Writes the result without the files that it references.
    bool WriteFile(std::ostream& stream);

    //! The errors since the last Transfer began.
    const Base_RWInfo& Info() const;

    //! Shares its values with the writer. The class of each format has a form with more options.
    Base_WriterParameters Parameters() const;

    Base_ProgressStatus& ProgressStatus();

    //! Numbers that identify the format.
    std::vector<int> TypeIds() const;

protected:
    internal::Base_Writer_Private& Private() const { return *myPrivate; }

private:
    template <class Target>
    bool Write(Target& target);

    std::unique_ptr<internal::Base_Writer_Private> myPrivate;
};

} // namespace orvek
