/*
 * Adds no attributes and inherits its parent virtually, so that types joining several expression
 * branches can share one base object.
 */
#pragma once

#include <STEPSchema/STEPSchema_GenericExpression.hpp>

namespace orvek::internal {

//! An expression without operands.
struct STEPSchema_SimpleGenericExpression : virtual STEPSchema_GenericExpression
{
    STEPSCHEMA_ENTITY(SimpleGenericExpression, "SIMPLE_GENERIC_EXPRESSION", "SMGNEX", (GenericExpression), ())
};

} // namespace orvek::internal
