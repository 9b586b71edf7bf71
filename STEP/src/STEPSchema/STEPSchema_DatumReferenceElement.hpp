#pragma once

#include <STEPSchema/STEPSchema_GeneralDatumReference.hpp>

namespace orvek::internal {

//! One of the datums that form a common datum.
struct STEPSchema_DatumReferenceElement : STEPSchema_GeneralDatumReference
{
    STEPSCHEMA_ENTITY(DatumReferenceElement, "DATUM_REFERENCE_ELEMENT", "DTRFEL", (GeneralDatumReference), ())
};

} // namespace orvek::internal
