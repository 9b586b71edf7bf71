#pragma once

#include <Base/Base_GeneratorV2.hpp>
#include <STEP/STEP_ReaderParametersImpl.hpp>

namespace orvek::internal {

//! What the drivers of one generator know about the read that they serve.
struct STEPG_GeneratorContext : Base_GeneratorContext
{
    std::shared_ptr<const STEP_ReaderParametersImpl> parameters;
    double pcurveTolerance = 0.0;

    //! The generator must come from a STEPG_GeneratorBuilder.
    static const STEPG_GeneratorContext& Of(const Base_GeneratorV2& generator)
    {
        return static_cast<const STEPG_GeneratorContext&>(*generator.Context());
    }
};

} // namespace orvek::internal
