#pragma once

#include <STEPSchema/STEPSchema_ClosedShell.hpp>

namespace orvek::internal {

//! A closed shell used as it is or turned inside out.
struct STEPSchema_OrientedClosedShell : STEPSchema_ClosedShell
{
    boost::intrusive_ptr<STEPSchema_ClosedShell> closed_shell_element;
    bool orientation = false;

    using DerivedAttributesOf = STEPSchema_ConnectedFaceSet;

    STEPSCHEMA_ENTITY(OrientedClosedShell, "ORIENTED_CLOSED_SHELL", "ORCLSH", (ClosedShell),
                      (closed_shell_element, orientation))
};

} // namespace orvek::internal
