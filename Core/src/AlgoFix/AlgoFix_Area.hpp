#pragma once

#include <AlgoFix/AlgoFix_Loop.hpp>

namespace orvek::internal {

//! The area that loops bound on their surface, each counted with its sense: by Green's theorem along the loops, which
//! need not be joined by seams. Loops that go round the surface bound what lies on their left up to the side of the
//! domain there. NaN where that is no side, as on a torus, or where loops go round both ways.
//!
//! Each side of a coedge's polygon is taken for the parabola through its ends and middle, so that a circle of a
//! dozen sides is measured to two ten-thousandths, and one of thirty-two to three millionths.
double AlgoFix_Area(const std::vector<AlgoFix_Loop>& loops, const AlgoFix_Surface& surface);

//! The area of the whole domain of a surface that closes on itself, such as a sphere or a torus.
double AlgoFix_WholeArea(const AlgoFix_Surface& surface);

} // namespace orvek::internal
