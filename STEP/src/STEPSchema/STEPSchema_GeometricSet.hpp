#pragma once

#include <STEPSchema/STEPSchema_GeometricRepresentationItem.hpp>
#include <STEPSchema/STEPSchema_GeometricSetSelect.hpp>

namespace orvek::internal {

//! Points, curves and surfaces without topology.
struct STEPSchema_GeometricSet : STEPSchema_GeometricRepresentationItem
{
    Base_Vector<STEPSchema_GeometricSetSelect> elements;

    STEPSCHEMA_ENTITY(GeometricSet, "GEOMETRIC_SET", "GMTST", (GeometricRepresentationItem), (elements))
};

} // namespace orvek::internal
