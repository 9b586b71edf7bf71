#pragma once

#include <Base/Base_Export.hpp>
#include <BaseGGeom/BaseGGeom_UseCounter.hpp>

#include <Geom_Curve.hxx>

namespace orvek::internal {

//! The result of converting a curve in model space.
class ORVEK_CORE_EXPORT BaseGGeom_Curve final : public BaseGGeom_UseCounter<Geom_Curve>
{
public:
    using BaseGGeom_UseCounter::BaseGGeom_UseCounter;

    const Handle(Geom_Curve) & Curve() const { return Get(); }
};

} // namespace orvek::internal
