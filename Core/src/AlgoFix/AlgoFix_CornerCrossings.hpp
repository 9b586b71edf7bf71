#pragma once

#include <Base/Base_Export.hpp>

#include <TopoDS_Face.hxx>

namespace orvek::internal {

//! Where two edges that follow each other in a loop of the face cross or touch close beside the vertex that they
//! share, as a file's curves that overshoot their corner by a little do, or one that ends on its neighbour a little
//! short of the corner, widens the tolerance of the vertex to cover the contact, so that the sliver between them
//! counts as the corner. Contacts farther than `AlgoFix_Limits::kCrossingShare` of the shorter edge, and than twice
//! the vertex's tolerance, are left alone; no vertex is widened past `AlgoFix_Limits::kLargestTolerance`.
//!
//! This is the final check's counterpart of `AlgoFix_CoverCorners`, which covers such crossings while faces are
//! planned; here a built face that the analyzer rejects is mended in place.
//!
//! Whether the analyzer accepts the face now; where it does not, the tolerances stay as they were. Changes vertices
//! that other faces share, so only one thread may call it for a body.
ORVEK_CORE_EXPORT bool AlgoFix_CoverCrossingsAtCorners(const TopoDS_Face& face);

} // namespace orvek::internal
