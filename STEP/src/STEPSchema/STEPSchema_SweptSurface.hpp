#pragma once

#include <STEPSchema/STEPSchema_Surface.hpp>

namespace orvek::internal {

//! A surface traced by a moving curve.
struct STEPSchema_SweptSurface : STEPSchema_Surface
{
    boost::intrusive_ptr<STEPSchema_Curve> swept_curve;

    STEPSCHEMA_ENTITY(SweptSurface, "SWEPT_SURFACE", "SWPSRF", (Surface), (swept_curve))
};

} // namespace orvek::internal
