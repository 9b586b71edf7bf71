#pragma once

#include <BaseGGeom/BaseGGeom_ParametricTransformer.hpp>
#include <BaseGGeom/BaseGGeom_UseCounter.hpp>

#include <Geom_Surface.hxx>

namespace orvek::internal {

//! The result of converting a surface, with the map from the file's parameters to those of the surface.
class ORVEK_CORE_EXPORT BaseGGeom_Surface final : public BaseGGeom_UseCounter<Geom_Surface>,
                                                  public BaseGGeom_ParametricTransformer
{
public:
    using BaseGGeom_UseCounter::BaseGGeom_UseCounter;

    const Handle(Geom_Surface) & Surface() const { return Get(); }
};

} // namespace orvek::internal
