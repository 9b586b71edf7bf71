#pragma once

#include <STEPSchema/STEPSchema_SimpleGenericExpression.hpp>

namespace orvek::internal {

//! An expression that is a constant.
struct STEPSchema_GenericLiteral : virtual STEPSchema_SimpleGenericExpression
{
    STEPSCHEMA_ENTITY(GenericLiteral, "GENERIC_LITERAL", "GNRLTR", (SimpleGenericExpression), ())
};

} // namespace orvek::internal
