#pragma once

#include <STEPSchema/STEPSchema_Enum.hpp>

namespace orvek::internal {

//! Whether a product is made or bought.
STEPSCHEMA_ENUM(Source, MADE, BOUGHT, NOT_KNOWN)

} // namespace orvek::internal
