#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A datum and its precedence in a tolerance.
struct STEPSchema_DatumReference : STEPSchema_BaseEntity
{
    int precedence = 0;
    boost::intrusive_ptr<STEPSchema_Datum> referenced_datum;

    STEPSCHEMA_ENTITY(DatumReference, "DATUM_REFERENCE", "DTMRFR", (), (precedence, referenced_datum))
};

} // namespace orvek::internal
