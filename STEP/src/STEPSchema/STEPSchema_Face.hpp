#pragma once

#include <STEPSchema/STEPSchema_TopologicalRepresentationItem.hpp>

namespace orvek::internal {

//! A piece of surface bounded by loops.
struct STEPSchema_Face : STEPSchema_TopologicalRepresentationItem
{
    Base_Vector<boost::intrusive_ptr<STEPSchema_FaceBound>> bounds;

    STEPSCHEMA_ENTITY(Face, "FACE", "FACE", (TopologicalRepresentationItem), (bounds))
};

} // namespace orvek::internal
