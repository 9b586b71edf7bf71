#pragma once

#include <STEPSchema/STEPSchema_BoundedSurface.hpp>

namespace orvek::internal {

//! The part of a surface inside a rectangle of parameters.
struct STEPSchema_RectangularTrimmedSurface : STEPSchema_BoundedSurface
{
    boost::intrusive_ptr<STEPSchema_Surface> basis_surface;
    double u1 = 0.0;
    double u2 = 0.0;
    double v1 = 0.0;
    double v2 = 0.0;
    bool usense = false;
    bool vsense = false;

    STEPSCHEMA_ENTITY(RectangularTrimmedSurface, "RECTANGULAR_TRIMMED_SURFACE", "RCTRSR", (BoundedSurface),
                      (basis_surface, u1, u2, v1, v2, usense, vsense))
};

} // namespace orvek::internal
