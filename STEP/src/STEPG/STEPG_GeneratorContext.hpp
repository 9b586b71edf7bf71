#pragma once

#include <Base/Base_GeneratorV2.hpp>
#include <STEP/STEP_ReaderParametersImpl.hpp>

#include <stdexcept>

namespace orvek::internal {

//! What the drivers of one generator know about the read that they serve.
struct STEPG_GeneratorContext : Base_GeneratorContext
{
    std::shared_ptr<const STEP_ReaderParametersImpl> parameters;
    double uncertainty = 0.0;

    //! The generator must come from a STEPG_GeneratorBuilder; any other is a fault of the caller.
    static const STEPG_GeneratorContext& Of(const Base_GeneratorV2& generator)
    {
        const auto* context = generator.ContextAs<STEPG_GeneratorContext>();
        if (!context)
            throw std::logic_error("The generator was not made for a STEP file");
        return *context;
    }
};

} // namespace orvek::internal
