#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! The datums that together form a common datum.
struct STEPSchema_CommonDatumListEntity
    : STEPSchema_BaseEntity,
      P21Schema_ValueEntity<Base_Vector<boost::intrusive_ptr<STEPSchema_DatumReferenceElement>>>
{
    STEPSCHEMA_TYPED_VALUE(CommonDatumListEntity, "COMMON_DATUM_LIST")
};

} // namespace orvek::internal
