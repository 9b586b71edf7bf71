#pragma once

#include <STEPSchema/STEPSchema_SolidModel.hpp>

namespace orvek::internal {

//! A solid bounded by a closed shell.
struct STEPSchema_ManifoldSolidBrep : STEPSchema_SolidModel
{
    boost::intrusive_ptr<STEPSchema_ClosedShell> outer;

    STEPSCHEMA_ENTITY(ManifoldSolidBrep, "MANIFOLD_SOLID_BREP", "MNSLBR", (SolidModel), (outer))
};

} // namespace orvek::internal
