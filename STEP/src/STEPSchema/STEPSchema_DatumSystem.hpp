#pragma once

#include <STEPSchema/STEPSchema_ShapeAspect.hpp>

namespace orvek::internal {

//! The ordered datums to which a tolerance refers.
struct STEPSchema_DatumSystem : STEPSchema_ShapeAspect
{
    Base_Vector<boost::intrusive_ptr<STEPSchema_DatumReferenceCompartment>> constituents;

    STEPSCHEMA_ENTITY(DatumSystem, "DATUM_SYSTEM", "DTMSYS", (ShapeAspect), (constituents))
};

} // namespace orvek::internal
