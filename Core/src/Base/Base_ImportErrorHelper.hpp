#pragma once

#include <Base/Base_Export.hpp>

#include <TCollection_ExtendedString.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <string>
#include <vector>

namespace orvek::internal {

class Base_ErrorSaver;
class Base_HandledObject;

//! Turns the outcome of a conversion step into import error records.
class ORVEK_CORE_EXPORT Base_ImportErrorHelper
{
public:
    //! Saves one record per finding of the repair of the body that was made from the entity.
    static void AddErrorsFromFixShape(const std::vector<std::string>& findings,
                                      const boost::intrusive_ptr<Base_HandledObject>& entity,
                                      const TCollection_ExtendedString& messageContextName, Base_ErrorSaver& saver);
};

} // namespace orvek::internal
