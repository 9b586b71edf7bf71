#pragma once

#include <STEPSchema/STEPSchema_DatumOrCommonDatum.hpp>
#include <STEPSchema/STEPSchema_DatumReferenceModifier.hpp>
#include <STEPSchema/STEPSchema_ShapeAspect.hpp>

namespace orvek::internal {

//! A datum or common datum with its modifiers.
struct STEPSchema_GeneralDatumReference : STEPSchema_ShapeAspect
{
    STEPSchema_DatumOrCommonDatum base;
    std::optional<Base_Vector<STEPSchema_DatumReferenceModifier>> modifiers;

    STEPSCHEMA_ENTITY(GeneralDatumReference, "GENERAL_DATUM_REFERENCE", "GNDTRF", (ShapeAspect), (base, modifiers))
};

} // namespace orvek::internal
