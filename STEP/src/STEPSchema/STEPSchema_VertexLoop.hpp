#pragma once

#include <STEPSchema/STEPSchema_Loop.hpp>

namespace orvek::internal {

//! A loop that is a single vertex, as at the tip of a cone.
struct STEPSchema_VertexLoop : STEPSchema_Loop
{
    boost::intrusive_ptr<STEPSchema_Vertex> loop_vertex;

    STEPSCHEMA_ENTITY(VertexLoop, "VERTEX_LOOP", "VRTLP", (Loop), (loop_vertex))
};

} // namespace orvek::internal
