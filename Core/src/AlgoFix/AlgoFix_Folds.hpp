#pragma once

#include <AlgoFix/AlgoFix_FacePlan.hpp>

namespace orvek::internal {

//! On a sphere or a torus, a wrong sense flag makes a blend into all the rest of its surface, which is a valid face
//! too. But that face folds back flat onto the neighbours which the blend would continue. Returns the plans that take
//! the greater part of their surface, fold back like that, and continue no neighbour smoothly.
std::vector<std::size_t> AlgoFix_FindFoldedFaces(const std::vector<AlgoFix_FacePlan>& plans);

} // namespace orvek::internal
