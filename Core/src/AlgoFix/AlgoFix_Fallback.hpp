#pragma once

#include <AlgoFix/AlgoFix_Topology.hpp>

namespace orvek::internal {

//! Hands the faces that no plan covers to Open CASCADE's general face repair, after all other faces have been built,
//! and carries its changes of shared edges over to those. Returns whether all of them came out valid.
//!
//! \param originals every sub-shape of the input, whose records in the history are brought up to date.
bool AlgoFix_FixUnusualFaces(const AlgoFix_Shapes& faces, const AlgoFix_Shapes& originals, double tolerance,
                             BRepTools_ReShape& history);

} // namespace orvek::internal
