#pragma once

#include <STEPSchema/STEPSchema_LiteralNumber.hpp>

namespace orvek::internal {

//! A whole number, held as a real.
struct STEPSchema_IntLiteral : STEPSchema_LiteralNumber
{
    STEPSCHEMA_ENTITY(IntLiteral, "INT_LITERAL", "INTLTR", (LiteralNumber), ())
};

} // namespace orvek::internal
