#pragma once

#include <AlgoFix/AlgoFix_FacePlan.hpp>

namespace orvek::internal {

//! An edge on a closed curve that each face which uses it must run against the file's direction to close its loop
//! is the other arc of that curve: its ends were given in the wrong order, and turning its uses round would keep the
//! wrong arc. A single use in a loop that turning as many other coedges would close as well does not tell. Gives each
//! such edge, in place, the arc from its last vertex to its first, and returns the faces that use one, which are to be
//! planned again.
//!
//! \param faces oriented forward, with their plans.
std::vector<std::size_t> AlgoFix_TakeOtherArcs(const std::vector<TopoDS_Face>& faces,
                                               const std::vector<AlgoFix_FacePlan>& plans);

} // namespace orvek::internal
