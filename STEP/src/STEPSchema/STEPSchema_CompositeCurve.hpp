#pragma once

#include <STEPSchema/STEPSchema_BoundedCurve.hpp>
#include <STEPSchema/STEPSchema_Logical.hpp>

namespace orvek::internal {

//! Curves joined end to end.
struct STEPSchema_CompositeCurve : STEPSchema_BoundedCurve
{
    Base_Vector<boost::intrusive_ptr<STEPSchema_CompositeCurveSegment>> segments;
    STEPSchema_Logical self_intersect{};

    STEPSCHEMA_ENTITY(CompositeCurve, "COMPOSITE_CURVE", "CMPCRV", (BoundedCurve), (segments, self_intersect))
};

} // namespace orvek::internal
