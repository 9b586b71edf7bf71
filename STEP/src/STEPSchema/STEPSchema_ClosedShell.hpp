#pragma once

#include <STEPSchema/STEPSchema_ConnectedFaceSet.hpp>

namespace orvek::internal {

//! Connected faces that enclose a volume.
struct STEPSchema_ClosedShell : STEPSchema_ConnectedFaceSet
{
    STEPSCHEMA_ENTITY(ClosedShell, "CLOSED_SHELL", "CLSSHL", (ConnectedFaceSet), ())
};

} // namespace orvek::internal
