#pragma once

#include <ModelData/ModelData_PMITable.hpp>

#include <string>

//! What a piece of PMI means, in one line. The rows of a composite frame are separated by semicolons.
//!
//!     diameter 0.5 in bounds -0.001..0.002
//!     position 0.1 mm (MaximumMaterialRequirement) | A | B-C zone cylindrical or circular
//!     datum A target 2 (point)
std::string Describe(const orvek::ModelData_PMISemanticElement& element);
