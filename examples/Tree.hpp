#pragma once

#include <ModelData/ModelData_Model.hpp>

//! Prints the product structure, one line per element. What a product holds is given at its first occurrence only.
void PrintTree(const orvek::ModelData_Model& model, std::ostream& out);
