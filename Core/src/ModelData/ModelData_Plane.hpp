#pragma once

#include <gp_Pln.hxx>

namespace orvek {

//! A plane with a coordinate system, the XY plane by default. It is an Open CASCADE plane: Position(), Axis() and so
//! on.
class ModelData_Plane : public gp_Pln
{
public:
    using gp_Pln::gp_Pln;
    ModelData_Plane() = default;
    ModelData_Plane(const gp_Pln& plane) : gp_Pln(plane) {}
};

} // namespace orvek
