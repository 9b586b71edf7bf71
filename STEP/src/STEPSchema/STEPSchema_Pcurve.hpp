#pragma once

#include <STEPSchema/STEPSchema_Curve.hpp>

namespace orvek::internal {

//! A curve given in the parameter space of a surface.
struct STEPSchema_Pcurve : STEPSchema_Curve
{
    boost::intrusive_ptr<STEPSchema_Surface> basis_surface;
    boost::intrusive_ptr<STEPSchema_DefinitionalRepresentation> reference_to_curve;

    STEPSCHEMA_ENTITY(Pcurve, "PCURVE", "PCURVE", (Curve), (basis_surface, reference_to_curve))
};

} // namespace orvek::internal
