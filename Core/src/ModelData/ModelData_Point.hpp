#pragma once

#include <gp_Pnt.hxx>

namespace orvek {

//! A point in space, in millimetres. It is an Open CASCADE point: X(), Y(), Z(), XYZ(), Distance() and so on.
class ModelData_Point : public gp_Pnt
{
public:
    using gp_Pnt::gp_Pnt;
    ModelData_Point() = default;
    ModelData_Point(const gp_Pnt& point) : gp_Pnt(point) {}

    //! Exact comparison.
    bool operator==(const ModelData_Point& other) const
    {
        return X() == other.X() && Y() == other.Y() && Z() == other.Z();
    }
};

} // namespace orvek
