/*
 * Names an SI unit and its optional prefix, and redeclares the attributes of STEPSchema_NamedUnit
 * as derived.
 */
#pragma once

#include <STEPSchema/STEPSchema_NamedUnit.hpp>
#include <STEPSchema/STEPSchema_SiPrefix.hpp>
#include <STEPSchema/STEPSchema_SiUnitName.hpp>

namespace orvek::internal {

//! A unit of the International System.
struct STEPSchema_SiUnit : STEPSchema_NamedUnit
{
    // Empty for a unit without a multiple, such as a plain metre.
    std::optional<STEPSchema_SiPrefix> prefix;
    STEPSchema_SiUnitName name{};

    using DerivedAttributesOf = STEPSchema_NamedUnit;

    STEPSCHEMA_ENTITY(SiUnit, "SI_UNIT", "SUNT", (NamedUnit), (prefix, name))
};

} // namespace orvek::internal
