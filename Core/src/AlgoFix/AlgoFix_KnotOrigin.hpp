#pragma once

#include <AlgoFix/AlgoFix_Loop.hpp>

namespace orvek::internal {

//! The surface for the regions' faces. A periodic B-spline whose knots start inside the regions gives way to a copy
//! whose knots start at their side, and the regions are shifted onto it: Open CASCADE integrates inexactly beyond the
//! knots, and a written file has only the one period.
Handle(Geom_Surface) AlgoFix_MoveKnotOrigin(std::vector<AlgoFix_Region>& regions, const AlgoFix_Surface& surface);

} // namespace orvek::internal
