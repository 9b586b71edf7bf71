#pragma once

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>

namespace orvek {

//! A curve in space, in millimetres. It is a handle to an Open CASCADE curve.
using ModelData_Curve = Handle(Geom_Curve);

//! A curve in a plane, in millimetres. It is a handle to an Open CASCADE curve.
using ModelData_Curve2d = Handle(Geom2d_Curve);

} // namespace orvek
