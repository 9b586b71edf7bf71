#pragma once

#include <Base/Base_UTF16String.hpp>
#include <P21Schema/P21Schema_FileHeader.hpp>

namespace orvek::internal {

//! Fills the header records of a file for P21WM_Formatter, which hands them in empty.
class ORVEK_CORE_EXPORT P21WM_FileHeaderBuilder
{
public:
    virtual ~P21WM_FileHeaderBuilder() = default;

    virtual void BuildDescription(P21Schema_FileDescription& record) const = 0;
    //! The name is that of the file without its folder, and empty for a stream.
    virtual void BuildName(const Base_UTF16String& name, P21Schema_FileName& record) const = 0;
    virtual void BuildSchema(P21Schema_FileSchema& record) const = 0;

protected:
    //! Enters the name, the present time in UTC and this library as the producer. It names no person or organisation.
    static void BuildNameCommon(const Base_UTF16String& name, P21Schema_FileName& record);
};

} // namespace orvek::internal
