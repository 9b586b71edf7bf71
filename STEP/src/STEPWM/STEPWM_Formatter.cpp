/*
 * Hands the STEP header builder and driver applier to the core formatter, which takes ownership of
 * both; the default constructor delegates to the other one.
 */
#include <STEPWM/STEPWM_Formatter.hpp>

#include <STEPWM/STEPWM_DriverApplier.hpp>
#include <STEPWM/STEPWM_FileHeaderBuilder.hpp>

namespace orvek::internal {

STEPWM_Formatter::STEPWM_Formatter() : STEPWM_Formatter(STEP_WriterParameters()) {}

STEPWM_Formatter::STEPWM_Formatter(const STEP_WriterParameters& parameters)
    : P21WM_Formatter(std::make_unique<STEPWM_FileHeaderBuilder>(parameters), std::make_unique<STEPWM_DriverApplier>(),
                      parameters.Parallel())
{
}

} // namespace orvek::internal
