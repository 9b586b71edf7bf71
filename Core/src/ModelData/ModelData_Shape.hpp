#pragma once

#include <TopoDS_Shape.hxx>

namespace orvek {

//! A topological shape of any kind, in millimetres. It converts from and to an Open CASCADE shape.
class ModelData_Shape
{
public:
    ModelData_Shape() = default;
    ModelData_Shape(const TopoDS_Shape& shape) : myShape(shape) {}

    bool IsNull() const { return myShape.IsNull(); }

    const TopoDS_Shape& ToOCC() const { return myShape; }
    operator const TopoDS_Shape&() const { return myShape; }

private:
    TopoDS_Shape myShape;
};

} // namespace orvek
