#pragma once

#include <Base/Base_Reader.hpp>

namespace orvek::internal {

//! What a format implements to be read through Base_Reader. An operation that returns false leaves its reason in the
//! info.
class ORVEK_CORE_EXPORT Base_Reader_Private : public Base_HeapObject
{
public:
    virtual ~Base_Reader_Private();

    //! Both run ReadFile(path) with mySource set to the caller's streams.
    virtual bool ReadFile(const Base_StreamProvider& provider, const Base_UTF16String& path);
    virtual bool ReadFile(std::istream& stream);

    //! Gets all its files from mySource.
    virtual bool ReadFile(const Base_UTF16String& path) = 0;
    virtual bool Transfer(ModelData_Model& model) = 0;

    //! The percentage of a whole read that ReadFile takes.
    virtual float ProgressShare() const = 0;
    virtual std::vector<int> TypeIds() const = 0;
    virtual Base_ReaderParameters& Parameters() = 0;

protected:
    friend class orvek::Base_Reader;

    Base_ProgressStatus myStatus;
    Base_FileSource mySource;
    const std::shared_ptr<Base_RWInfo> myInfo = std::make_shared<Base_RWInfo>();
};

} // namespace orvek::internal
