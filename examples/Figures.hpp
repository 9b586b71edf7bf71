#pragma once

#include <ModelData/ModelData_Model.hpp>

//! Prints a "key: value" line for each figure of the model. `measure` adds those that take long: validity, volume,
//! areas and centroid. Geometry counts at every placed occurrence, other objects once. `audit` lists the faces that the
//! repair's final check passes and `BRepCheck_Analyzer` rejects, which should be none.
void PrintFigures(const orvek::ModelData_Model& model, bool measure, bool audit, bool parallel, std::ostream& out);
