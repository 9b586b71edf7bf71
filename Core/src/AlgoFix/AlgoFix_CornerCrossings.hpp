#pragma once

#include <TopoDS_Face.hxx>

namespace orvek::internal {

//! Where two edges that follow each other in a loop of the face cross close beside the vertex that they share, as a
//! file's curves that overshoot their corner by a little do, widens the tolerance of the vertex to cover the crossing,
//! so that the sliver between them counts as the corner. Crossings farther than `AlgoFix_Limits::kCrossingShare` of
//! the shorter edge are left alone.
//!
//! This is the final check's counterpart of `AlgoFix_CoverCorners`, which covers such crossings while faces are
//! planned; here a built face that the analyzer rejects is mended in place.
//!
//! Whether the face is valid now; where it is not, the tolerances stay as they were. Changes vertices that other faces
//! share, so only one thread may call it for a body.
bool AlgoFix_CoverCrossingsAtCorners(const TopoDS_Face& face);

} // namespace orvek::internal
