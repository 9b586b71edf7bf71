#pragma once

#include <Base/Base_HandledObject.hpp>
#include <Base/Base_UTF16String.hpp>

class TopoDS_Shape;

namespace orvek {
class Base_RWInfo;
}

namespace orvek::internal {

//! Turns the messages of a conversion into error records. This base drops them; so does a saver without an info.
//! Safe from any thread.
class ORVEK_CORE_EXPORT Base_ErrorSaver
{
public:
    explicit Base_ErrorSaver(std::shared_ptr<Base_RWInfo> info) : myInfo(std::move(info)) {}
    virtual ~Base_ErrorSaver() = default;

    virtual void SaveError(const boost::intrusive_ptr<Base_HandledObject>& object, const Base_UTF16String& description,
                           const Base_UTF16String& context, const Base_UTF16String& details) const;

    virtual void AddError(const TopoDS_Shape& shape, const Base_UTF16String& description,
                          const Base_UTF16String& context) const;

protected:
    std::shared_ptr<Base_RWInfo> myInfo;
};

//! Keeps the messages on shapes as export errors.
class ORVEK_CORE_EXPORT Base_ExportErrorSaver : public Base_ErrorSaver
{
public:
    using Base_ErrorSaver::Base_ErrorSaver;

    void AddError(const TopoDS_Shape& shape, const Base_UTF16String& description,
                  const Base_UTF16String& context) const override;
};

} // namespace orvek::internal
