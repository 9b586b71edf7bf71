/*
 * Keeps polylines as ranges over the one vertex list that the base implementation provides. Adding
 * a polyline appends its points to that list and records their range; reading a vertex turns its
 * index within the polyline into an index in the common list.
 */
#include <ModelData/ModelData_PolyLineSet.hpp>

#include <ModelData/ModelData_PolyVertexSetImpl.hpp>

#include <stdexcept>

namespace orvek {

namespace {

struct LineSetImpl : internal::ModelData_PolyVertexSetImpl
{
    struct Line
    {
        // Index in the common list: after polylines of 3 and 2 points, the second has firstVertex
        // 3 and vertexCount 2.
        std::size_t firstVertex;
        std::size_t vertexCount;
    };

    LineSetImpl() : ModelData_PolyVertexSetImpl(ModelData_PolyLineSet::GetTypeId()) {}

    std::vector<Line> lines;
};

} // namespace

void ModelData_PolyLineSet::AddPolyLine(const ModelData_Point* points, std::size_t count)
{
    if (count == 0)
        return;

    auto& impl = EnsureImpl<LineSetImpl>();
    impl.vertices.insert(impl.vertices.end(), points, points + count);
    // The points are already in the list, so the start is the new size less the count: 5 - 2 = 3.
    impl.lines.push_back({impl.vertices.size() - count, count});
}

std::size_t ModelData_PolyLineSet::NumberOfPolyLines() const
{
    return ReadImpl<LineSetImpl>().lines.size();
}

std::size_t ModelData_PolyLineSet::NumberOfVertices(std::size_t polyLine) const
{
    return ReadImpl<LineSetImpl>().lines.at(polyLine).vertexCount;
}

const ModelData_Point& ModelData_PolyLineSet::Coordinate(std::size_t polyLine, std::size_t vertex) const
{
    const auto& line = ReadImpl<LineSetImpl>().lines.at(polyLine);
    // The bound is the polyline's own; without this check an index past its end could yield a
    // vertex of the next polyline.
    if (vertex >= line.vertexCount)
        throw std::out_of_range("No such vertex in the polyline");
    return Coordinate(line.firstVertex + vertex);
}

} // namespace orvek
