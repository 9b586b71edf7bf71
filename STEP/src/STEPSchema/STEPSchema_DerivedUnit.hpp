#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A product of powers of named units.
struct STEPSchema_DerivedUnit : STEPSchema_BaseEntity
{
    Base_Vector<boost::intrusive_ptr<STEPSchema_DerivedUnitElement>> elements;

    STEPSCHEMA_ENTITY(DerivedUnit, "DERIVED_UNIT", "DRVUNT", (), (elements))
};

} // namespace orvek::internal
