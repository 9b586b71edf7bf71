#pragma once

#include <BaseGGeom/BaseGGeom_ParametricTransformer.hpp>
#include <STEPSchema/STEPSchema.hpp>

namespace orvek::internal {

//! A written surface, with the map from the parameters of the Open CASCADE surface to those of the entity.
struct STEPWGGeom_Surface final : Base_HandledObject, BaseGGeom_ParametricTransformer
{
    explicit STEPWGGeom_Surface(boost::intrusive_ptr<STEPSchema_Surface> surface) : entity(std::move(surface)) {}

    const boost::intrusive_ptr<STEPSchema_Surface> entity;
};

} // namespace orvek::internal
