/*
 * Gives a STEPSchema_SimpleDatumReferenceModifier value an entity type of its own, by joining the
 * common entity base with a holder for that value.
 */
#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>
#include <STEPSchema/STEPSchema_SimpleDatumReferenceModifier.hpp>

namespace orvek::internal {

//! A datum modifier without a value.
struct STEPSchema_SimpleDatumReferenceModifierEntity : STEPSchema_BaseEntity,
                                                       P21Schema_ValueEntity<STEPSchema_SimpleDatumReferenceModifier>
{
    STEPSCHEMA_TYPED_VALUE(SimpleDatumReferenceModifierEntity, "SIMPLE_DATUM_REFERENCE_MODIFIER")
};

} // namespace orvek::internal
