#pragma once

#include <ModelData/ModelData_IndexedTriangleSet.hpp>
#include <X3DGeometry3D/X3DGeometry3D_IndexedFaceSet.hpp>

namespace orvek::internal {

class ORVEK_CORE_EXPORT ModelData_PolyShapeFactory
{
public:
    //! The polygons of a node as triangles over the same points; null when none has three vertices.
    static ModelData_IndexedTriangleSet Create(const X3DGeometry3D_IndexedFaceSet& node);
};

} // namespace orvek::internal
