#pragma once

#include <STEPSchema/STEPSchema_GenericLiteral.hpp>
#include <STEPSchema/STEPSchema_SimpleNumericExpression.hpp>

namespace orvek::internal {

//! A constant number.
struct STEPSchema_LiteralNumber : STEPSchema_SimpleNumericExpression, STEPSchema_GenericLiteral
{
    double the_value = 0.0;

    STEPSCHEMA_ENTITY(LiteralNumber, "LITERAL_NUMBER", "LTRNMB", (SimpleNumericExpression, GenericLiteral), (the_value))
};

} // namespace orvek::internal
