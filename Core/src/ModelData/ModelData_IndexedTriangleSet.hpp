#pragma once

#include <ModelData/ModelData_PolyVertexSet.hpp>

#include <array>
#include <optional>

namespace orvek {

//! Triangles ("faces") over shared vertices, counter-clockwise when seen from outside, with optional normals.
//!
//! \code
//! const ModelData_Point points[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
//! const int indices[] = {0, 1, 2, 0, 2, 3};
//! ModelData_IndexedTriangleSet square;
//! square.AddCoordinates(points, 4, indices, 6);
//! \endcode
class ORVEK_CORE_EXPORT ModelData_IndexedTriangleSet : public ModelData_PolyVertexSet
{
public:
    using NormalType = std::array<float, 3>;

    static constexpr int GetTypeId() { return 2; }

    //! Appends points and triangles: three indices per triangle, counted from 0 within `points`.
    //! Adds nothing and returns false when there is no triangle, one is incomplete or an index is out of range.
    bool AddCoordinates(const ModelData_Point* points, std::size_t pointCount, const int* indices,
                        std::size_t indexCount);

    //! Gives normals to the triangles added last: one index, counted from 0 within `normals`, for each of their
    //! corners. Adds nothing and returns false when there are more indices than corners or an index is out of range.
    bool AddNormals(const NormalType* normals, std::size_t normalCount, const int* indices, std::size_t indexCount);

    std::size_t NumberOfFaces() const;

    //! The vertex at corner 0, 1 or 2 of a triangle.
    std::size_t CoordinateIndex(std::size_t face, std::size_t corner) const;

    using ModelData_PolyVertexSet::Coordinate;
    const ModelData_Point& Coordinate(std::size_t face, std::size_t corner) const;

    //! Empty for a corner that was given no normal.
    std::optional<NormalType> Normal(std::size_t face, std::size_t corner) const;
};

} // namespace orvek
