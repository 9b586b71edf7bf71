#pragma once

#include <Support/Written.hpp>

namespace orvek::test {

//! A cube with one corner at the origin.
ModelData_Part Cube(const Base_UTF16String& name, double size = 10.0);

//! A face of the part's first body.
TopoDS_Shape Face(const ModelData_Part& part, int index);

//! The faces of a part by their centres, such as "0 5 5", in the order of the centres.
std::vector<std::pair<std::string, TopoDS_Shape>> FacesByCentre(const ModelData_Part& part);

gp_Trsf Translation(double x, double y = 0.0, double z = 0.0);

//! Numbers rounded to five decimals, with blanks between them.
std::string Numbers(const std::vector<double>& values);
std::string Numbers(const gp_XYZ& point);

} // namespace orvek::test
