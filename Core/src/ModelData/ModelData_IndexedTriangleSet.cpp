/*
 * Stores triangles as flat lists with one index per corner, so corner c of triangle f is at 3 * f
 * + c in both the vertex and the normal indices. Each call that adds data checks all its input
 * before it changes anything, then shifts the caller's indices past the items already stored. The
 * normal list may be shorter than the vertex list, and the readers allow for that.
 */
#include <ModelData/ModelData_IndexedTriangleSetImpl.hpp>

#include <climits>
#include <stdexcept>

namespace orvek {

using internal::ModelData_IndexedTriangleSetImpl;

namespace {

constexpr std::size_t kCorners = 3;

//! Whether the indices lie within a list of `size` items, and stay ints when that list follows `offset` others.
bool AreValid(const int* indices, std::size_t count, std::size_t size, std::size_t offset)
{
    const auto isInside = [size](int index) { return index >= 0 && std::size_t(index) < size; };
    // The sum is bounded because shifted indices are stored as int; the count test comes first, so
    // an empty list is refused without reading the pointer.
    return count > 0 && offset + size <= INT_MAX && std::all_of(indices, indices + count, isInside);
}

std::size_t CornerIndex(const ModelData_IndexedTriangleSet& set, std::size_t face, std::size_t corner)
{
    // The corner needs its own check: corner 3 of triangle 0 would otherwise silently read corner
    // 0 of triangle 1. A null set has no faces, so it throws here too.
    if (face >= set.NumberOfFaces() || corner >= kCorners)
        throw std::out_of_range("No such corner in the triangle set");
    return kCorners * face + corner;
}

} // namespace

internal::X3DGeometry3D_IndexedFaceSet ModelData_IndexedTriangleSetImpl::X3DIFS(const ModelData_IndexedTriangleSet& set)
{
    X3DGeometry3D_IndexedFaceSet node;
    if (const auto* impl = static_cast<const ModelData_IndexedTriangleSetImpl*>(set.Impl().get())) {
        node.points.assign(impl->vertices.begin(), impl->vertices.end());
        node.indices = impl->vertexIndices;
        node.polygonSizes.assign(set.NumberOfFaces(), kCorners);
    }
    return node;
}

bool ModelData_IndexedTriangleSet::AddCoordinates(const ModelData_Point* points, std::size_t pointCount,
                                                  const int* indices, std::size_t indexCount)
{
    // Taken before the points are appended, as it is the position the first of them will get. With
    // 4 vertices present, a given index 2 is stored as 6.
    const std::size_t offset = NumberOfVertices();
    if (indexCount % kCorners != 0 || !AreValid(indices, indexCount, pointCount, offset))
        return false;

    auto& impl = EnsureImpl<ModelData_IndexedTriangleSetImpl>();
    impl.vertices.insert(impl.vertices.end(), points, points + pointCount);
    for (std::size_t i = 0; i < indexCount; ++i)
        impl.vertexIndices.push_back(int(offset) + indices[i]);
    return true;
}

bool ModelData_IndexedTriangleSet::AddNormals(const NormalType* normals, std::size_t normalCount, const int* indices,
                                              std::size_t indexCount)
{
    auto* impl = ImplAs<ModelData_IndexedTriangleSetImpl>();
    // This must precede the subtraction below, which would wrap around if there were more indices
    // than corners.
    if (!impl || indexCount > impl->vertexIndices.size() ||
        !AreValid(indices, indexCount, normalCount, impl->normals.size()))
        return false;

    const int offset = int(impl->normals.size());
    impl->normals.insert(impl->normals.end(), normals, normals + normalCount);
    // Lines the new indices up with the last corners. With 12 corners and 6 indices, entries 0 to
    // 5 are kept or filled with kNoNormal and the new ones become 6 to 11. If those corners had
    // normals already, the resize cuts their old indices off, so the later call wins.
    impl->normalIndices.resize(impl->vertexIndices.size() - indexCount, ModelData_IndexedTriangleSetImpl::kNoNormal);
    for (std::size_t i = 0; i < indexCount; ++i)
        impl->normalIndices.push_back(offset + indices[i]);
    return true;
}

std::size_t ModelData_IndexedTriangleSet::NumberOfFaces() const
{
    return ReadImpl<ModelData_IndexedTriangleSetImpl>().vertexIndices.size() / kCorners;
}

std::size_t ModelData_IndexedTriangleSet::CoordinateIndex(std::size_t face, std::size_t corner) const
{
    return std::size_t(ReadImpl<ModelData_IndexedTriangleSetImpl>().vertexIndices[CornerIndex(*this, face, corner)]);
}

const ModelData_Point& ModelData_IndexedTriangleSet::Coordinate(std::size_t face, std::size_t corner) const
{
    return Coordinate(CoordinateIndex(face, corner));
}

std::optional<ModelData_IndexedTriangleSet::NormalType> ModelData_IndexedTriangleSet::Normal(std::size_t face,
                                                                                             std::size_t corner) const
{
    const auto& impl = ReadImpl<ModelData_IndexedTriangleSetImpl>();
    const std::size_t index = CornerIndex(*this, face, corner);
    // A corner lacks a normal in two ways: its triangle came after the last AddNormals, so the
    // list ends before it, or it was skipped and holds the filler.
    if (index >= impl.normalIndices.size() || impl.normalIndices[index] == ModelData_IndexedTriangleSetImpl::kNoNormal)
        return std::nullopt;
    return impl.normals[std::size_t(impl.normalIndices[index])];
}

} // namespace orvek
