#pragma once

#include <ModelData/ModelData_IndexedTriangleSet.hpp>
#include <ModelData/ModelData_PolyVertexSetImpl.hpp>
#include <X3DGeometry3D/X3DGeometry3D_IndexedFaceSet.hpp>

namespace orvek::internal {

struct ORVEK_CORE_EXPORT ModelData_IndexedTriangleSetImpl : ModelData_PolyVertexSetImpl
{
    static constexpr int kNoNormal = -1;

    ModelData_IndexedTriangleSetImpl() : ModelData_PolyVertexSetImpl(ModelData_IndexedTriangleSet::GetTypeId()) {}

    //! The triangles of a set, which may be null, as a mesh node.
    static X3DGeometry3D_IndexedFaceSet X3DIFS(const ModelData_IndexedTriangleSet& set);

    //! One entry per corner.
    std::vector<int> vertexIndices;

    std::vector<ModelData_IndexedTriangleSet::NormalType> normals;

    //! One entry per corner, up to the last that has a normal.
    std::vector<int> normalIndices;
};

} // namespace orvek::internal
