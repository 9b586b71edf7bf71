/*
 * Splits each polygon of a face set into a fan of triangles around its first vertex, keeping the
 * points and their numbering.
 */
#include <ModelData/ModelData_PolyShapeFactory.hpp>

namespace orvek::internal {

ModelData_IndexedTriangleSet ModelData_PolyShapeFactory::Create(const X3DGeometry3D_IndexedFaceSet& node)
{
    std::vector<int> triangles;
    triangles.reserve(node.indices.size());
    const int* polygon = node.indices.data();
    for (const int size : node.polygonSizes) {
        // The polygon 4 7 9 5 gives 4 7 9 and 4 9 5. One with fewer than three vertices gives
        // nothing, yet its indices must still be stepped over.
        for (int i = 2; i < size; ++i)
            triangles.insert(triangles.end(), {polygon[0], polygon[i - 1], polygon[i]});
        polygon += size;
    }

    const std::vector<ModelData_Point> points(node.points.begin(), node.points.end());
    ModelData_IndexedTriangleSet set;
    set.AddCoordinates(points.data(), points.size(), triangles.data(), triangles.size());
    return set;
}

} // namespace orvek::internal
