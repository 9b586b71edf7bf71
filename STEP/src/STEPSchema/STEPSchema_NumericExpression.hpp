#pragma once

#include <STEPSchema/STEPSchema_Expression.hpp>

namespace orvek::internal {

//! An expression whose value is a number.
struct STEPSchema_NumericExpression : STEPSchema_Expression
{
    STEPSCHEMA_ENTITY(NumericExpression, "NUMERIC_EXPRESSION", "NMREXP", (Expression), ())
};

} // namespace orvek::internal
