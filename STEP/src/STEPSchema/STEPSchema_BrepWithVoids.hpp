#pragma once

#include <STEPSchema/STEPSchema_ManifoldSolidBrep.hpp>

namespace orvek::internal {

//! A solid with inner cavities.
struct STEPSchema_BrepWithVoids : STEPSchema_ManifoldSolidBrep
{
    Base_Vector<boost::intrusive_ptr<STEPSchema_OrientedClosedShell>> voids;

    STEPSCHEMA_ENTITY(BrepWithVoids, "BREP_WITH_VOIDS", "BRWTVD", (ManifoldSolidBrep), (voids))
};

} // namespace orvek::internal
