#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>
#include <STEPSchema/STEPSchema_DimensionalCharacteristic.hpp>

namespace orvek::internal {

//! Gives a dimension its values.
struct STEPSchema_DimensionalCharacteristicRepresentation : STEPSchema_BaseEntity
{
    STEPSchema_DimensionalCharacteristic dimension;
    boost::intrusive_ptr<STEPSchema_ShapeDimensionRepresentation> representation;

    STEPSCHEMA_ENTITY(DimensionalCharacteristicRepresentation, "DIMENSIONAL_CHARACTERISTIC_REPRESENTATION", "DMCHRP",
                      (), (dimension, representation))
};

} // namespace orvek::internal
