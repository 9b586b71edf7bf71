/*
 * Combines a representation item and a real literal into one entity.
 */
#pragma once

#include <STEPSchema/STEPSchema_RealLiteral.hpp>
#include <STEPSchema/STEPSchema_RepresentationItem.hpp>

namespace orvek::internal {

//! A named real number.
struct STEPSchema_RealRepresentationItem : STEPSchema_RepresentationItem, STEPSchema_RealLiteral
{
    // The supertype order sets the record order: name comes before the literal's attributes.
    STEPSCHEMA_ENTITY(RealRepresentationItem, "REAL_REPRESENTATION_ITEM", "RLRPIT", (RepresentationItem, RealLiteral),
                      ())
};

} // namespace orvek::internal
