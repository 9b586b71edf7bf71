/*
 * Holds a surface model as a list of shells.
 */
#pragma once

#include <STEPSchema/STEPSchema_GeometricRepresentationItem.hpp>
#include <STEPSchema/STEPSchema_Shell.hpp>

namespace orvek::internal {

//! A surface model made of shells.
struct STEPSchema_ShellBasedSurfaceModel : STEPSchema_GeometricRepresentationItem
{
    // Open and closed shells can be mixed; for each element, the accessor that gives non-null
    // tells which it is.
    Base_Vector<STEPSchema_Shell> sbsm_boundary;

    STEPSCHEMA_ENTITY(ShellBasedSurfaceModel, "SHELL_BASED_SURFACE_MODEL", "SBSM", (GeometricRepresentationItem),
                      (sbsm_boundary))
};

} // namespace orvek::internal
