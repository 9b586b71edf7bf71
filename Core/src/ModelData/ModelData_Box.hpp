#pragma once

#include <ModelData/ModelData_Point.hpp>

#include <algorithm>

namespace orvek {

//! A box whose sides are parallel to the axes.
class ModelData_Box
{
public:
    ModelData_Box() = default;

    //! The box between any two opposite corners.
    ModelData_Box(const ModelData_Point& a, const ModelData_Point& b)
        : myMinCorner(std::min(a.X(), b.X()), std::min(a.Y(), b.Y()), std::min(a.Z(), b.Z())),
          myMaxCorner(std::max(a.X(), b.X()), std::max(a.Y(), b.Y()), std::max(a.Z(), b.Z()))
    {
    }

    const ModelData_Point& MinCorner() const { return myMinCorner; }
    const ModelData_Point& MaxCorner() const { return myMaxCorner; }

    bool operator==(const ModelData_Box&) const = default;

private:
    ModelData_Point myMinCorner;
    ModelData_Point myMaxCorner;
};

} // namespace orvek
