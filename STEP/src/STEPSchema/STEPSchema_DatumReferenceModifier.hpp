#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! A modifier of a datum reference, with or without a value.
struct STEPSchema_DatumReferenceModifier : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(DatumReferenceModifierWithValue)
    STEPSCHEMA_SELECT_VALUE(SimpleDatumReferenceModifier)
};

} // namespace orvek::internal
