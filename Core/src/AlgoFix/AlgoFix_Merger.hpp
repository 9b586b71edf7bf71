#pragma once

#include <AlgoFix/AlgoFix_Topology.hpp>

#include <TopoDS_Vertex.hxx>

#include <unordered_map>

namespace orvek::internal {

//! Makes one vertex or edge of several that the file has in one place.
class AlgoFix_Merger
{
public:
    void MergeVertices(const TopoDS_Vertex& one, const TopoDS_Vertex& other);

    //! Merges those of the vertices that are within the tolerance of each other, or within their own tolerances.
    void MergeCoincident(std::vector<TopoDS_Vertex> vertices, double tolerance);

    //! The two have the same vertices, and run the same way as they are oriented.
    void MergeEdges(const TopoDS_Shape& kept, const TopoDS_Shape& lost);

    //! The edge gives way to a chain of edges that runs as the edge does when it is oriented forward.
    void SplitEdge(const TopoDS_Shape& edge, const AlgoFix_Shapes& chain);

    //! Puts the survivors into the body's edges and wires.
    void Apply(const TopoDS_Shape& body) const;

    //! To be called last, when the history tells what has become of the survivors.
    void RecordIn(BRepTools_ReShape& history) const;

    //! Sorts along an oblique direction, so that vertices that are near each other are near in the list too.
    static void SortByPlace(std::vector<TopoDS_Vertex>& vertices);

    //! How many neighbours in such a list are worth looking at for a vertex's partner.
    static constexpr std::size_t kWindow = 64;

private:
    //! Oriented to take the shape's place.
    TopoDS_Shape Survivor(TopoDS_Shape shape) const;

    //! The survivor, or the chain that a split edge gave way to, in the shape's orientation.
    void AddSurvivors(const TopoDS_Shape& shape, AlgoFix_Shapes& survivors) const;

    AlgoFix_Shapes myLosses;
    std::unordered_map<const TopoDS_TShape*, TopoDS_Shape> mySuccessors; //!< of each loss, when oriented forward
    std::vector<std::pair<TopoDS_Shape, AlgoFix_Shapes>> mySplits;       //!< each split edge and its chain
    std::unordered_map<const TopoDS_TShape*, std::size_t> myChains;      //!< where each split edge is in mySplits
};

} // namespace orvek::internal
