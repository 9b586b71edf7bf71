#pragma once

#include <STEPSchema/STEPSchema_BoundedSurface.hpp>

namespace orvek::internal {

//! The region of a surface inside boundary curves.
struct STEPSchema_CurveBoundedSurface : STEPSchema_BoundedSurface
{
    boost::intrusive_ptr<STEPSchema_Surface> basis_surface;
    Base_Vector<boost::intrusive_ptr<STEPSchema_BoundaryCurve>> boundaries;
    bool implicit_outer = false;

    STEPSCHEMA_ENTITY(CurveBoundedSurface, "CURVE_BOUNDED_SURFACE", "CRBNSR", (BoundedSurface),
                      (basis_surface, boundaries, implicit_outer))
};

} // namespace orvek::internal
