#include <Base/Base_ImportErrorHelper.hpp>

#include <AlgoFix/AlgoFix_FixShape.hpp>
#include <Base/Base_ErrorSaver.hpp>

namespace orvek::internal {

void Base_ImportErrorHelper::AddErrorsFromFixShape(const AlgoFix_Result& repair,
                                                   const boost::intrusive_ptr<Base_HandledObject>& entity,
                                                   const TCollection_ExtendedString& messageContextName,
                                                   Base_ErrorSaver& saver)
{
    for (const std::string& finding : repair.findings) {
        const std::string label = entity ? entity->Label() : std::string();
        saver.SaveError(entity, finding, Base_UTF16String(messageContextName),
                        label.empty() ? finding : label + ": " + finding);
    }
}

} // namespace orvek::internal
