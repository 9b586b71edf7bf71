/*
 * Passes a message about an entity on to the read's Base_RWInfo as an import error, without the
 * entity; if there is no info, the message is dropped.
 */
#include <STEPBase/STEPBase_ImportErrorSaver.hpp>

#include <Base/Base_RWInfo.hpp>

namespace orvek::internal {

void STEPBase_ImportErrorSaver::SaveError(const boost::intrusive_ptr<Base_HandledObject>&,
                                          const Base_UTF16String& description, const Base_UTF16String& context,
                                          const Base_UTF16String& details) const
{
    if (myInfo)
        myInfo->Add(Base_ImportError{description, context, details, {}});
}

} // namespace orvek::internal
