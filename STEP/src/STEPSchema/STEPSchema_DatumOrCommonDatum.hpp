#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! What a datum reference refers to.
struct STEPSchema_DatumOrCommonDatum : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_VALUE(CommonDatumList)
    STEPSCHEMA_SELECT_ENTITY(Datum)
};

} // namespace orvek::internal
