#pragma once

#include <ModelData/ModelData_PolyVertexSet.hpp>

namespace orvek {

//! Polylines. The set's vertices are those of the first polyline, then those of the second, and so on.
class ORVEK_CORE_EXPORT ModelData_PolyLineSet : public ModelData_PolyVertexSet
{
public:
    static constexpr int GetTypeId() { return 3; }

    //! Does nothing when `count` is 0.
    void AddPolyLine(const ModelData_Point* points, std::size_t count);

    std::size_t NumberOfPolyLines() const;

    using ModelData_PolyVertexSet::NumberOfVertices;
    std::size_t NumberOfVertices(std::size_t polyLine) const;

    using ModelData_PolyVertexSet::Coordinate;
    const ModelData_Point& Coordinate(std::size_t polyLine, std::size_t vertex) const;
};

} // namespace orvek
