#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! The root of all expressions.
struct STEPSchema_GenericExpression : virtual STEPSchema_BaseEntity
{
    STEPSCHEMA_ENTITY(GenericExpression, "GENERIC_EXPRESSION", "GNREXP", (), ())
};

} // namespace orvek::internal
