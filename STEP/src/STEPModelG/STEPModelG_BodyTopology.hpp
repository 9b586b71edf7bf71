#pragma once

#include <STEPSchema/STEPSchema.hpp>

namespace orvek::internal {

//! The entities of one body that may become shapes: the body itself, its shells, faces, bounds, loops, edges and
//! vertices, and the bounded surfaces and composite curves of a geometric set.
class STEPModelG_BodyTopology
{
public:
    using Items = Base_Vector<STEPSchema_RepresentationItem*>;

    //! Each entity once, a parent before its children, in the order of the attributes.
    static Items Collect(STEPSchema_RepresentationItem& body);
};

} // namespace orvek::internal
