/*
 * Joins mesh nodes into one by looking up each referenced point in a hash map from exact
 * coordinates to its index in the merged list; points that no index names are dropped.
 */
#include <X3DExp/X3DExp_IndexedFaceSetMerger.hpp>

#include <boost/container_hash/hash.hpp>

#include <array>
#include <unordered_map>

namespace orvek::internal {

X3DGeometry3D_IndexedFaceSet X3DExp_IndexedFaceSetMerger::Merge(const std::vector<X3DGeometry3D_IndexedFaceSet>& nodes)
{
    using Coordinates = std::array<double, 3>;

    X3DGeometry3D_IndexedFaceSet merged;
    std::unordered_map<Coordinates, int, boost::hash<Coordinates>> indexOfPoint;
    for (const auto& node : nodes) {
        for (const int index : node.indices) {
            const gp_Pnt& point = node.points[std::size_t(index)];
            // The present size is the index that a new point gets. Two triangles with a common
            // edge yield 4 points for 6 indices.
            const auto [entry, isNew] =
                indexOfPoint.try_emplace({point.X(), point.Y(), point.Z()}, int(merged.points.size()));
            if (isNew)
                merged.points.push_back(point);
            merged.indices.push_back(entry->second);
        }
        merged.polygonSizes.insert(merged.polygonSizes.end(), node.polygonSizes.begin(), node.polygonSizes.end());
    }
    return merged;
}

} // namespace orvek::internal
