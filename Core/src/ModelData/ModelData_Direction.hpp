#pragma once

#include <gp_Dir.hxx>

namespace orvek {

//! A unit vector, (1, 0, 0) by default. It is an Open CASCADE direction, and cannot be made from a null vector.
class ModelData_Direction : public gp_Dir
{
public:
    using gp_Dir::gp_Dir;
    ModelData_Direction() = default;
    ModelData_Direction(const gp_Dir& direction) : gp_Dir(direction) {}
};

} // namespace orvek
