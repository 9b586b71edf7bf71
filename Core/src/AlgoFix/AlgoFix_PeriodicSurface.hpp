#pragma once

#include <Geom_Surface.hxx>

namespace orvek::internal {

//! The same surface without rectangular trimming, and periodic in every direction in which it closes on itself
//! within the tolerance, so that an edge may cross the line where it closes. Parameters keep their meaning. The given
//! surface is never changed, and is returned when it needs neither step.
Handle(Geom_Surface) AlgoFix_PeriodicSurface(const Handle(Geom_Surface) & surface, double tolerance);

} // namespace orvek::internal
