/*
 * Wraps one entity that can be any of four style classes; a caller tries the accessors and takes
 * the non-null result.
 */
#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! A style of any kind.
struct STEPSchema_PresentationStyleSelect : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(CurveStyle)
    STEPSCHEMA_SELECT_ENTITY(FillAreaStyle)
    STEPSCHEMA_SELECT_ENTITY(PointStyle)
    STEPSCHEMA_SELECT_ENTITY(SurfaceStyleUsage)
};

} // namespace orvek::internal
