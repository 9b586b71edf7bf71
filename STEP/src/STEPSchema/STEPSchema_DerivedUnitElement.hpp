#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! One factor of a derived unit.
struct STEPSchema_DerivedUnitElement : STEPSchema_BaseEntity
{
    boost::intrusive_ptr<STEPSchema_NamedUnit> unit;
    double exponent = 0.0;

    STEPSCHEMA_ENTITY(DerivedUnitElement, "DERIVED_UNIT_ELEMENT", "DRUNEL", (), (unit, exponent))
};

} // namespace orvek::internal
