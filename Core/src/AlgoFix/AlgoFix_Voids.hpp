#pragma once

#include <Base/Base_Export.hpp>

#include <TopoDS_Solid.hxx>

#include <optional>

namespace orvek::internal {

//! Whether a closed shell, as it is oriented, faces inwards, as a void does: the analyzer's own test, a ray from a
//! point of one face along its normal, which tells the two apart however little the shell encloses. None where the
//! ray cannot tell.
ORVEK_CORE_EXPORT std::optional<bool> AlgoFix_FacesInwards(const TopoDS_Shape& shell);

//! Whether each void of the solid, every shell but the one whose box holds all others, faces inwards. False also
//! where that cannot be told; the analyzer then decides. The shells must be closed.
ORVEK_CORE_EXPORT bool AlgoFix_VoidsFaceInwards(const TopoDS_Solid& solid, bool parallel);

//! Whether each void of the solid lies inside its outer shell, the one whose box holds all others: a vertex of each
//! void is classified by the parity of the outer faces that a ray from it crosses. False also where that cannot be
//! told, as when every ray tried grazes an edge; the analyzer then decides. The shells must be closed.
//! \param parallel whether the voids may be classified on several threads. The answer is the same either way.
ORVEK_CORE_EXPORT bool AlgoFix_VoidsLieInside(const TopoDS_Solid& solid, bool parallel);

} // namespace orvek::internal
