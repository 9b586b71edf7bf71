#pragma once

#include <ModelData/ModelData_Model.hpp>

//! Prints a "key: value" line for each figure of the model. `measure` adds those that take long: validity, volume,
//! areas and centroid. Geometry counts at every placed occurrence, other objects once.
void PrintFigures(const orvek::ModelData_Model& model, bool measure, bool parallel, std::ostream& out);
