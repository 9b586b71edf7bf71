#pragma once

#include <TopoDS_Shape.hxx>

namespace orvek::internal {

//! What a shape is made of.
class Algo_ShapeContents
{
public:
    explicit Algo_ShapeContents(const TopoDS_Shape& shape) : myChildren(shape.NbChildren()) {}

    bool HasChildren() const { return myChildren > 0; }

private:
    int myChildren;
};

} // namespace orvek::internal
