/*
 * Exports the marked classes while ORVEK_BUILDING_STEP is defined, and imports them otherwise.
 */
#pragma once

#include <Base/Base_Export.hpp>

#ifdef ORVEK_BUILDING_STEP
#define ORVEK_STEP_EXPORT ORVEK_EXPORT_SYMBOL
#else
#define ORVEK_STEP_EXPORT ORVEK_IMPORT_SYMBOL
#endif
