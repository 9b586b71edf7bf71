#pragma once

#include <STEPSchema/STEPSchema_Loop.hpp>
#include <STEPSchema/STEPSchema_Path.hpp>

namespace orvek::internal {

//! A closed path of oriented edges.
struct STEPSchema_EdgeLoop : STEPSchema_Loop, STEPSchema_Path
{
    STEPSCHEMA_ENTITY(EdgeLoop, "EDGE_LOOP", "EDGLP", (Loop, Path), ())
};

} // namespace orvek::internal
