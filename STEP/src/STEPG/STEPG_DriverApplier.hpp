#pragma once

#include <Base/Base_GeneratorV2.hpp>

namespace orvek::internal {

//! Converts a STEP entity with the driver of its class, or of its nearest supertype that has one. An entity without a
//! driver gets no result and no message.
struct STEPG_DriverApplier final : Base_GDriverApplier<Base_GeneratorV2::Entity>
{
    void Apply(const Base_GeneratorV2::Entity& entity, Handle(Standard_Transient) & result,
               Base_GDriverContext& context) const override;
};

} // namespace orvek::internal
