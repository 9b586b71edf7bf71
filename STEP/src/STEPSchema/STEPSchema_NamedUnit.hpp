#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! The root of the units that have a name.
struct STEPSchema_NamedUnit : STEPSchema_BaseEntity
{
    boost::intrusive_ptr<STEPSchema_DimensionalExponents> dimensions;

    STEPSCHEMA_ENTITY(NamedUnit, "NAMED_UNIT", "NMDUNT", (), (dimensions))
};

} // namespace orvek::internal
