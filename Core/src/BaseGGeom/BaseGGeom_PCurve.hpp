#pragma once

#include <Base/Base_Export.hpp>
#include <BaseGGeom/BaseGGeom_UseCounter.hpp>

#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>

namespace orvek::internal {

//! The result of converting a curve in a parameter space.
class ORVEK_CORE_EXPORT BaseGGeom_PCurve final : public BaseGGeom_UseCounter<Geom2d_Curve>
{
public:
    explicit BaseGGeom_PCurve(Handle(Geom2d_Curve) curve, Handle(Geom_Surface) surface = nullptr)
        : BaseGGeom_UseCounter(std::move(curve)), mySurface(std::move(surface))
    {
    }

    const Handle(Geom2d_Curve) & Curve() const { return Get(); }

    //! The surface in whose parameters the curve is expressed; null for a plain 2D curve.
    const Handle(Geom_Surface) & Surface() const { return mySurface; }

private:
    Handle(Geom_Surface) mySurface;
};

} // namespace orvek::internal
