#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>
#include <STEPSchema/STEPSchema_DatumReferenceModifierType.hpp>

namespace orvek::internal {

//! A datum modifier that carries a length.
struct STEPSchema_DatumReferenceModifierWithValue : STEPSchema_BaseEntity
{
    STEPSchema_DatumReferenceModifierType modifier_type{};
    boost::intrusive_ptr<STEPSchema_LengthMeasureWithUnit> modifier_value;

    STEPSCHEMA_ENTITY(DatumReferenceModifierWithValue, "DATUM_REFERENCE_MODIFIER_WITH_VALUE", "DRMWV", (),
                      (modifier_type, modifier_value))
};

} // namespace orvek::internal
