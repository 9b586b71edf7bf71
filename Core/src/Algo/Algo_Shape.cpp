/*
 * Adds children under a lock on the child, and unwraps compounds that hold a single shape.
 */
#include <Algo/Algo_Shape.hpp>

#include <Algo/Algo_ShapeLock.hpp>

#include <TopoDS_Builder.hxx>
#include <TopoDS_Iterator.hxx>

namespace orvek::internal {

void Algo_Shape::Add(TopoDS_Shape& parent, const TopoDS_Shape& child)
{
    const Algo_ShapeLock lock(child);
    TopoDS_Builder().Add(parent, child);
}

TopoDS_Shape Algo_Shape::TrySimplify(const TopoDS_Shape& shape)
{
    TopoDS_Shape simplest = shape;
    // Nested wrappers go too; the iterator passes each one's location and orientation on to its
    // child.
    while (!simplest.IsNull() && simplest.ShapeType() == TopAbs_COMPOUND && simplest.NbChildren() == 1)
        simplest = TopoDS_Iterator(simplest).Value();
    return simplest;
}

} // namespace orvek::internal
