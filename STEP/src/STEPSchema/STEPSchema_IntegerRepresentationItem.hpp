#pragma once

#include <STEPSchema/STEPSchema_IntLiteral.hpp>
#include <STEPSchema/STEPSchema_RepresentationItem.hpp>

namespace orvek::internal {

//! A named whole number.
struct STEPSchema_IntegerRepresentationItem : STEPSchema_RepresentationItem, STEPSchema_IntLiteral
{
    STEPSCHEMA_ENTITY(IntegerRepresentationItem, "INTEGER_REPRESENTATION_ITEM", "INRPIT",
                      (RepresentationItem, IntLiteral), ())
};

} // namespace orvek::internal
