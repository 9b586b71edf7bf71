#pragma once

#include <STEPSchema/STEPSchema_ConnectedFaceSet.hpp>

namespace orvek::internal {

//! Connected faces that enclose no volume.
struct STEPSchema_OpenShell : STEPSchema_ConnectedFaceSet
{
    STEPSCHEMA_ENTITY(OpenShell, "OPEN_SHELL", "OPNSHL", (ConnectedFaceSet), ())
};

} // namespace orvek::internal
