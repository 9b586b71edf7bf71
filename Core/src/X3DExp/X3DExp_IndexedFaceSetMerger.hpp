#pragma once

#include <Base/Base_Export.hpp>
#include <X3DGeometry3D/X3DGeometry3D_IndexedFaceSet.hpp>

namespace orvek::internal {

class ORVEK_CORE_EXPORT X3DExp_IndexedFaceSetMerger
{
public:
    //! One node with the polygons of all, in order. Points with the same coordinates become one.
    static X3DGeometry3D_IndexedFaceSet Merge(const std::vector<X3DGeometry3D_IndexedFaceSet>& nodes);
};

} // namespace orvek::internal
