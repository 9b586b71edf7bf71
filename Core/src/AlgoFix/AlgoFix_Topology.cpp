/*
 * Reads and rewrites the direct children of a shape, and keeps the history of what replaced it.
 * Record stores several pieces as one compound, which Pieces opens again.
 */
#include <AlgoFix/AlgoFix_Topology.hpp>

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

namespace orvek::internal::AlgoFix_Topology {

AlgoFix_Shapes Children(const TopoDS_Shape& shape)
{
    AlgoFix_Shapes children;
    children.reserve(static_cast<std::size_t>(shape.NbChildren()));
    // Children come as stored, without the parent's orientation or location.
    for (TopoDS_Iterator child(shape, false, false); child.More(); child.Next())
        children.push_back(child.Value());
    return children;
}

void SetChildren(const TopoDS_Shape& shape, const AlgoFix_Shapes& children)
{
    const AlgoFix_Shapes present = Children(shape);
    if (present == children)
        return;

    // The builder would reverse children added to a reversed parent.
    TopoDS_Shape parent = shape.Oriented(TopAbs_FORWARD);
    const bool wasFree = parent.Free();
    // The builder refuses to edit a shape that is not free, as one already placed in a parent is.
    // The flag is put back afterwards.
    parent.Free(true);
    const BRep_Builder builder;
    for (const TopoDS_Shape& child : present)
        builder.Remove(parent, child);
    for (const TopoDS_Shape& child : children)
        builder.Add(parent, child);
    parent.Free(wasFree);
}

TopoDS_Shape Bundle(const AlgoFix_Shapes& shapes)
{
    if (shapes.size() < 2)
        return shapes.empty() ? TopoDS_Shape() : shapes.front();

    TopoDS_Compound compound;
    BRep_Builder().MakeCompound(compound);
    SetChildren(compound, shapes);
    return compound;
}

void Record(BRepTools_ReShape& history, const TopoDS_Shape& shape, const AlgoFix_Shapes& pieces)
{
    // No pieces means removal. A single piece that is the shape itself, whatever its orientation,
    // leaves no entry.
    if (pieces.empty())
        history.Remove(shape);
    else if (pieces.size() > 1 || !pieces.front().IsSame(shape))
        history.Replace(shape.Oriented(TopAbs_FORWARD), Bundle(pieces));
}

AlgoFix_Shapes Pieces(const BRepTools_ReShape& history, const TopoDS_Shape& shape)
{
    const TopoDS_Shape replacement = history.Value(shape);
    if (replacement.IsNull())
        return {};
    if (replacement.ShapeType() == shape.ShapeType())
        return {replacement};

    AlgoFix_Shapes pieces;
    // Here the iterator does apply the compound's orientation, so a reversed shape yields reversed
    // pieces.
    for (TopoDS_Iterator piece(replacement); piece.More(); piece.Next())
        pieces.push_back(piece.Value());
    return pieces;
}

} // namespace orvek::internal::AlgoFix_Topology
