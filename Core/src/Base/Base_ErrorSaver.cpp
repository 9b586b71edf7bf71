/*
 * The base versions discard their arguments, while the export version files a message on a shape
 * as a Base_ExportError in the shared info.
 */
#include <Base/Base_ErrorSaver.hpp>

#include <Base/Base_RWInfo.hpp>

namespace orvek::internal {

void Base_ErrorSaver::SaveError(const boost::intrusive_ptr<Base_HandledObject>&, const Base_UTF16String&,
                                const Base_UTF16String&, const Base_UTF16String&) const
{
}

void Base_ErrorSaver::AddError(const TopoDS_Shape&, const Base_UTF16String&, const Base_UTF16String&) const {}

// SaveError is not overridden, so messages on handled objects are still dropped by this saver.
void Base_ExportErrorSaver::AddError(const TopoDS_Shape& shape, const Base_UTF16String& description,
                                     const Base_UTF16String& context) const
{
    if (myInfo)
        myInfo->Add(Base_ExportError{shape, description, context});
}

} // namespace orvek::internal
