#pragma once

#include <AlgoFix/AlgoFix_Merger.hpp>

#include <TopoDS_Edge.hxx>

#include <map>

namespace orvek::internal {

//! The edges of a shape that bound one face only, by the pair of vertices that they join.
class AlgoFix_FreeEdges
{
public:
    using Edges = std::vector<TopoDS_Edge>;

    explicit AlgoFix_FreeEdges(const TopoDS_Shape& shape);

    //! Oriented forward, in the order of the shape.
    const Edges& All() const { return myEdges; }

    //! Those between two vertices, either way. The caller removes the ones that it uses up.
    Edges& Between(const TopoDS_Vertex& one, const TopoDS_Vertex& other);

private:
    Edges myEdges;
    std::map<std::pair<const TopoDS_TShape*, const TopoDS_TShape*>, Edges> myByEnds;
};

//! Where neighbouring faces of a solid each have an edge of their own along their common border, makes them share one.
//! Costs next to nothing on a sound solid.
void AlgoFix_SewSolids(const TopoDS_Shape& body, double tolerance, AlgoFix_Merger& merger);

} // namespace orvek::internal
