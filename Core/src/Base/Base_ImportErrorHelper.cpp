#include <Base/Base_ImportErrorHelper.hpp>

#include <Base/Base_ErrorSaver.hpp>

namespace orvek::internal {

void Base_ImportErrorHelper::AddErrorsFromFixShape(const std::vector<std::string>& findings,
                                                   const boost::intrusive_ptr<Base_HandledObject>& entity,
                                                   const TCollection_ExtendedString& messageContextName,
                                                   Base_ErrorSaver& saver)
{
    for (const std::string& finding : findings) {
        const std::string label = entity ? entity->Label() : std::string();
        saver.SaveError(entity, finding, Base_UTF16String(messageContextName),
                        label.empty() ? finding : label + ": " + finding);
    }
}

} // namespace orvek::internal
