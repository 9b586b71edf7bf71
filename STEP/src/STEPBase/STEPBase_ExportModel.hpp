#pragma once

#include <P21Base/P21Base_ExportModel.hpp>

namespace orvek::internal {

//! The numbered entities of one STEP file, as STEPWG_ModelBuilder builds them and STEPWM_Formatter prints them.
using STEPBase_ExportModel = P21Base_ExportModel;

} // namespace orvek::internal
