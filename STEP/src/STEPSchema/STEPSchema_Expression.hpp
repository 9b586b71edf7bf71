#pragma once

#include <STEPSchema/STEPSchema_GenericExpression.hpp>

namespace orvek::internal {

//! An expression with a numeric, Boolean or string value.
struct STEPSchema_Expression : virtual STEPSchema_GenericExpression
{
    STEPSCHEMA_ENTITY(Expression, "EXPRESSION", "EXPRSS", (GenericExpression), ())
};

} // namespace orvek::internal
