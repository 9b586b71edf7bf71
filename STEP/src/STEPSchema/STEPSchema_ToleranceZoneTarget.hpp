/*
 * Restricts each entry of the defining_tolerance list of a tolerance zone to four kinds of entity,
 * with no plain values among them.
 */
#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! What can define a tolerance zone.
struct STEPSchema_ToleranceZoneTarget : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(DimensionalLocation)
    STEPSCHEMA_SELECT_ENTITY(DimensionalSize)
    STEPSCHEMA_SELECT_ENTITY(GeneralDatumReference)
    STEPSCHEMA_SELECT_ENTITY(GeometricTolerance)
};

} // namespace orvek::internal
