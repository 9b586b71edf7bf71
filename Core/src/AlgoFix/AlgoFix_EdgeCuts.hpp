#pragma once

#include <AlgoFix/AlgoFix_FacePlan.hpp>

#include <BRepTools_ReShape.hxx>

namespace orvek::internal {

//! Cuts every edge that some plan ends a coedge inside of, and makes all plans use the pieces. Cuts that several
//! faces want at one place become one vertex.
void AlgoFix_CutEdges(std::vector<AlgoFix_FacePlan>& plans, BRepTools_ReShape& history);

} // namespace orvek::internal
