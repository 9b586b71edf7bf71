/*
 * Assembles a generator for STEP geometry from the builder's fields, with the context that its
 * drivers read and the applier that picks them.
 */
#include <STEPG/STEPG_GeneratorBuilder.hpp>

#include <STEPBase/STEPBase_ImportErrorSaver.hpp>
#include <STEPG/STEPG_DriverApplier.hpp>
#include <STEPG/STEPG_GeneratorContext.hpp>

namespace orvek::internal {

std::shared_ptr<Base_GeneratorV2> STEPG_GeneratorBuilder::Build() const
{
    const auto context = Base_MakeShared<STEPG_GeneratorContext>();
    // Drivers read these back through STEPG_GeneratorContext::Of. The parameters must be set,
    // since Create's arguments dereference them.
    context->parameters = parameters;
    context->uncertainty = uncertainty;

    auto generator = Base_GeneratorV2::Create(parameters->Parallel, lengthCoefficient, angleCoefficient, info, context);
    generator->AddHandledObjectMapper(Base_MakeShared<STEPG_DriverApplier>(), name,
                                      Base_MakeShared<STEPBase_ImportErrorSaver>(info));
    return generator;
}

} // namespace orvek::internal
