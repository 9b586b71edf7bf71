#pragma once

#include <STEPSchema/STEPSchema_Curve.hpp>
#include <STEPSchema/STEPSchema_PcurveOrSurface.hpp>
#include <STEPSchema/STEPSchema_PreferredSurfaceCurveRepresentation.hpp>

namespace orvek::internal {

//! A space curve with the surfaces or p-curves on which it lies.
struct STEPSchema_SurfaceCurve : virtual STEPSchema_Curve
{
    boost::intrusive_ptr<STEPSchema_Curve> curve_3d;
    Base_Vector<STEPSchema_PcurveOrSurface> associated_geometry;
    STEPSchema_PreferredSurfaceCurveRepresentation master_representation{};

    STEPSCHEMA_ENTITY(SurfaceCurve, "SURFACE_CURVE", "SRFCRV", (Curve),
                      (curve_3d, associated_geometry, master_representation))
};

} // namespace orvek::internal
