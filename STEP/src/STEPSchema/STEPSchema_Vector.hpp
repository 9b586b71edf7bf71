/*
 * Keeps direction and length apart; the magnitude starts at zero, so whoever creates a vector has
 * to set both attributes.
 */
#pragma once

#include <STEPSchema/STEPSchema_GeometricRepresentationItem.hpp>

namespace orvek::internal {

//! A direction with a length.
struct STEPSchema_Vector : STEPSchema_GeometricRepresentationItem
{
    boost::intrusive_ptr<STEPSchema_Direction> orientation;
    double magnitude = 0.0;

    STEPSCHEMA_ENTITY(Vector, "VECTOR", "VECTOR", (GeometricRepresentationItem), (orientation, magnitude))
};

} // namespace orvek::internal
