#pragma once

#include <P21WM/P21WM_Formatter.hpp>
#include <STEP/STEP_WriterParameters.hpp>

namespace orvek::internal {

//! Prints STEP files: the core's formatter with this module's header and records.
//!
//!     STEPWM_Formatter formatter(parameters);
//!     if (!formatter.Format(*modelBuilder.Build(), path))
//!         return info.Fail(formatter.FailureReason());
class ORVEK_STEP_EXPORT STEPWM_Formatter : public P21WM_Formatter
{
public:
    //! With the default writer parameters.
    STEPWM_Formatter();
    explicit STEPWM_Formatter(const STEP_WriterParameters& parameters);
};

} // namespace orvek::internal
