/*
 * Joins the numeric and the simple branch of the expressions and adds no attributes; both parents
 * are named in the macro's parent list.
 */
#pragma once

#include <STEPSchema/STEPSchema_NumericExpression.hpp>
#include <STEPSchema/STEPSchema_SimpleGenericExpression.hpp>

namespace orvek::internal {

//! A numeric expression without operands.
struct STEPSchema_SimpleNumericExpression : STEPSchema_NumericExpression, virtual STEPSchema_SimpleGenericExpression
{
    STEPSCHEMA_ENTITY(SimpleNumericExpression, "SIMPLE_NUMERIC_EXPRESSION", "SMNMEX",
                      (NumericExpression, SimpleGenericExpression), ())
};

} // namespace orvek::internal
