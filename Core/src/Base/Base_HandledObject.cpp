#include <Base/Base_HandledObject.hpp>

namespace orvek::internal {

void Base_HandledObject::Delete() const
{
    delete this;
}

std::string Base_HandledObject::Label() const
{
    return {};
}

} // namespace orvek::internal
