#pragma once

#include <STEPSchema/STEPSchema_GeneralDatumReference.hpp>

namespace orvek::internal {

//! One compartment of the datums in a tolerance frame.
struct STEPSchema_DatumReferenceCompartment : STEPSchema_GeneralDatumReference
{
    STEPSCHEMA_ENTITY(DatumReferenceCompartment, "DATUM_REFERENCE_COMPARTMENT", "DTRFCM", (GeneralDatumReference), ())
};

} // namespace orvek::internal
