#pragma once

#include <STEPSchema/STEPSchema_TopologicalRepresentationItem.hpp>

namespace orvek::internal {

//! A loop used as a boundary of a face.
struct STEPSchema_FaceBound : STEPSchema_TopologicalRepresentationItem
{
    boost::intrusive_ptr<STEPSchema_Loop> bound;
    bool orientation = false;

    STEPSCHEMA_ENTITY(FaceBound, "FACE_BOUND", "FCBND", (TopologicalRepresentationItem), (bound, orientation))
};

} // namespace orvek::internal
