#pragma once

#include <Base/Base_Export.hpp>

#include <TopoDS_Solid.hxx>

namespace orvek::internal {

//! Whether each void of the solid lies inside its outer shell, the one whose box holds all others: a vertex of each
//! void is classified by the parity of the outer faces that a ray from it crosses. False also where that cannot be
//! told, as when every ray tried grazes an edge; the analyzer then decides. The shells must be closed.
//! \param parallel whether the voids may be classified on several threads. The answer is the same either way.
ORVEK_CORE_EXPORT bool AlgoFix_VoidsLieInside(const TopoDS_Solid& solid, bool parallel);

} // namespace orvek::internal
