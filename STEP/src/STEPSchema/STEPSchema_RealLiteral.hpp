#pragma once

#include <STEPSchema/STEPSchema_LiteralNumber.hpp>

namespace orvek::internal {

//! A constant real number.
struct STEPSchema_RealLiteral : STEPSchema_LiteralNumber
{
    STEPSCHEMA_ENTITY(RealLiteral, "REAL_LITERAL", "RLLTR", (LiteralNumber), ())
};

} // namespace orvek::internal
