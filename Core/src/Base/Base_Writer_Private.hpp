#pragma once

#include <Base/Base_Writer.hpp>

namespace orvek::internal {

//! What a format implements to be written through Base_Writer. An operation that returns false leaves its reason in
//! the info.
class ORVEK_CORE_EXPORT Base_Writer_Private : public Base_HeapObject
{
public:
    virtual ~Base_Writer_Private() = default;

    virtual bool Transfer(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter) = 0;
    virtual bool WriteFile(std::ostream& stream) = 0;
    virtual bool WriteFile(const Base_UTF16String& path) = 0;

    //! The percentage of a whole write that Transfer takes.
    virtual float ProgressShare() const = 0;
    virtual std::vector<int> TypeIds() const = 0;
    virtual Base_WriterParameters& Parameters() = 0;

protected:
    friend class orvek::Base_Writer;

    Base_ProgressStatus myStatus;
    const std::shared_ptr<Base_RWInfo> myInfo = std::make_shared<Base_RWInfo>();
};

} // namespace orvek::internal
