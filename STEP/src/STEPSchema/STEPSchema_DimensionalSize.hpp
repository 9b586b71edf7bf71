#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! The size of one feature, such as its diameter.
struct STEPSchema_DimensionalSize : virtual STEPSchema_BaseEntity
{
    boost::intrusive_ptr<STEPSchema_ShapeAspect> applies_to;
    Base_String name;

    STEPSCHEMA_ENTITY(DimensionalSize, "DIMENSIONAL_SIZE", "DMNSZ", (), (applies_to, name))
};

} // namespace orvek::internal
