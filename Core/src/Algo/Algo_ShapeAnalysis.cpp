/*
 * Answers questions about the shells of a shape: whether they are closed, and which one encloses
 * the rest. Both skip shells that are internal or external. OuterShell compares bounding boxes
 * first, and computes volumes only when no box holds all the others.
 */
#include <Algo/Algo_Shape.hpp>

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <vector>

namespace orvek::internal {
namespace {

bool IsBoundary(const TopoDS_Shape& shape)
{
    return shape.Orientation() == TopAbs_FORWARD || shape.Orientation() == TopAbs_REVERSED;
}

//! The position of a shell whose box holds those of all the others, or the number of shells.
std::size_t FindByBoxes(const std::vector<TopoDS_Shape>& shells)
{
    // Only the largest box can hold all the others, so one pass finds it and a second tests the
    // corners of each box against it. A void or open box cannot be compared and ends the search.
    std::vector<Bnd_Box> boxes(shells.size());
    std::size_t largest = 0;
    for (std::size_t i = 0; i < shells.size(); ++i) {
        BRepBndLib::Add(shells[i], boxes[i], false);
        if (boxes[i].IsVoid() || boxes[i].IsOpen())
            return shells.size();
        if (boxes[i].SquareExtent() > boxes[largest].SquareExtent())
            largest = i;
    }
    for (const Bnd_Box& box : boxes)
        if (boxes[largest].IsOut(box.CornerMin()) || boxes[largest].IsOut(box.CornerMax()))
            return shells.size();
    return largest;
}

// Expects at least one shell. The sign of a volume depends on the shell's orientation, and a void
// counts as negative, so sizes are compared without it.
std::size_t FindByVolume(const std::vector<TopoDS_Shape>& shells)
{
    std::vector<double> volumes;
    for (const TopoDS_Shape& shell : shells) {
        GProp_GProps properties;
        BRepGProp::VolumeProperties(shell, properties);
        volumes.push_back(std::abs(properties.Mass()));
    }
    return std::max_element(volumes.begin(), volumes.end()) - volumes.begin();
}

} // namespace

bool Algo_Shape::IsClosed(const TopoDS_Shape& shape)
{
    bool hasShell = false;
    for (TopExp_Explorer shells(shape, TopAbs_SHELL); shells.More(); shells.Next()) {
        if (!IsBoundary(shells.Current()))
            continue;
        if (!BRep_Tool::IsClosed(shells.Current()))
            return false;
        hasShell = true;
    }
    // Without this flag, a shape that has no shells would pass as closed.
    return hasShell;
}

TopoDS_Shape Algo_Shape::OuterShell(const TopoDS_Shape& solid)
{
    std::vector<TopoDS_Shape> shells;
    // Looks at direct children only. The iterator applies the solid's location and orientation to
    // them, so the returned shell lies where it does in the solid.
    for (TopoDS_Iterator children(solid); children.More(); children.Next())
        if (children.Value().ShapeType() == TopAbs_SHELL && IsBoundary(children.Value()))
            shells.push_back(children.Value());
    if (shells.size() <= 1)
        return shells.empty() ? TopoDS_Shape() : shells.front();

    // The box of a free-form face is loose, so that of a void close to the surface may stick out.
    const std::size_t outer = FindByBoxes(shells);
    return shells[outer < shells.size() ? outer : FindByVolume(shells)];
}

} // namespace orvek::internal
