#pragma once

#include <STEPSchema/STEPSchema_FoundedItem.hpp>
#include <STEPSchema/STEPSchema_TransitionCode.hpp>

namespace orvek::internal {

//! One piece of a composite curve.
struct STEPSchema_CompositeCurveSegment : STEPSchema_FoundedItem
{
    STEPSchema_TransitionCode transition{};
    bool same_sense = false;
    boost::intrusive_ptr<STEPSchema_Curve> parent_curve;

    STEPSCHEMA_ENTITY(CompositeCurveSegment, "COMPOSITE_CURVE_SEGMENT", "CMCRSG", (FoundedItem),
                      (transition, same_sense, parent_curve))
};

} // namespace orvek::internal
