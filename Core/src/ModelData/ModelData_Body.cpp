/*
 * Sorts an arbitrary shape into bodies. FromShape flattens the nesting with Unwrap, makes a body
 * of each solid and vertex at once, and collects faces, shells, wires and edges to be joined at
 * the end. TypeOf decides both what is unwrapped and where a piece goes.
 */
#include <ModelData/ModelData_Body.hpp>

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>

namespace orvek {

namespace {

//! Undefined for the shapes that only hold others together.
ModelData_BodyType TypeOf(const TopoDS_Shape& shape)
{
    switch (shape.ShapeType()) {
    case TopAbs_SOLID:
        return ModelData_BodyType::Solid;
    case TopAbs_SHELL:
    case TopAbs_FACE:
        return ModelData_BodyType::Sheet;
    case TopAbs_WIRE:
    case TopAbs_EDGE:
        return ModelData_BodyType::Wireframe;
    case TopAbs_VERTEX:
        return ModelData_BodyType::Acorn;
    // Compounds and compsolids end up here, which is what makes Unwrap open them.
    default:
        return ModelData_BodyType::Undefined;
    }
}

//! The shapes within any nesting of compounds, in order.
std::vector<TopoDS_Shape> Unwrap(const TopoDS_Shape& shape)
{
    std::vector<TopoDS_Shape> pieces;
    std::vector<TopoDS_Shape> pending = {shape};
    while (!pending.empty()) {
        const TopoDS_Shape next = pending.back();
        pending.pop_back();
        if (TypeOf(next) != ModelData_BodyType::Undefined) {
            pieces.push_back(next);
            continue;
        }
        // Children are pushed in order but popped from the back, so pieces fill up backwards: a
        // compound of A, (B, C), D yields D, C, B, A, which the final reverse puts right.
        for (TopoDS_Iterator child(next); child.More(); child.Next())
            pending.push_back(child.Value());
    }
    std::reverse(pieces.begin(), pieces.end());
    return pieces;
}

// Looks at direct children only: a nested compound counts as Undefined and gives false.
bool HoldsOnly(const TopoDS_Shape& compound, ModelData_BodyType type)
{
    for (TopoDS_Iterator child(compound); child.More(); child.Next())
        if (TypeOf(child.Value()) != type)
            return false;
    return true;
}

template <class Shapes>
TopoDS_Shape MakeCompound(const Shapes& shapes)
{
    const BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (const TopoDS_Shape& shape : shapes)
        builder.Add(compound, shape);
    return compound;
}

} // namespace

std::vector<ModelData_Body> ModelData_Body::FromShape(const TopoDS_Shape& shape)
{
    // A null shape has no type for TypeOf to read, so it must leave before Unwrap.
    if (shape.IsNull())
        return {};

    std::vector<ModelData_Body> bodies;
    std::vector<TopoDS_Shape> sheets;
    std::vector<TopoDS_Shape> wires;
    for (const TopoDS_Shape& piece : Unwrap(shape)) {
        const ModelData_BodyType type = TypeOf(piece);
        if (type == ModelData_BodyType::Sheet)
            sheets.push_back(piece);
        else if (type == ModelData_BodyType::Wireframe)
            wires.push_back(piece);
        else
            bodies.push_back({piece, type});
    }

    // Reuses the given shape where it can, which keeps its identity for lookups by shape. A
    // compound of two faces is kept, but one that also holds a solid gets a new compound of its
    // faces.
    const auto addJoined = [&](const std::vector<TopoDS_Shape>& pieces, ModelData_BodyType type) {
        if (pieces.empty())
            return;
        if (TypeOf(shape) == type || HoldsOnly(shape, type))
            bodies.push_back({shape, type});
        else
            bodies.push_back({MakeCompound(pieces), type});
    };
    // Joined bodies follow the solids and vertices, whatever the order in the shape: face, solid,
    // edge becomes solid, sheet, wireframe.
    addJoined(sheets, ModelData_BodyType::Sheet);
    addJoined(wires, ModelData_BodyType::Wireframe);
    return bodies;
}

TopoDS_Shape ModelData_BodyList::ToOCC() const
{
    return MakeCompound(myBodies);
}

} // namespace orvek
