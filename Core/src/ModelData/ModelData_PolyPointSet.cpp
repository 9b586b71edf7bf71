/*
 * Adds points to a set that needs no state beyond the common vertices and appearance, so its
 * implementation contributes only a type id.
 */
#include <ModelData/ModelData_PolyPointSet.hpp>

#include <ModelData/ModelData_PolyVertexSetImpl.hpp>

namespace orvek {

namespace {

struct PointSetImpl : internal::ModelData_PolyVertexSetImpl
{
    PointSetImpl() : ModelData_PolyVertexSetImpl(ModelData_PolyPointSet::GetTypeId()) {}
};

} // namespace

void ModelData_PolyPointSet::Add(const ModelData_Point& point)
{
    EnsureImpl<PointSetImpl>().vertices.push_back(point);
}

} // namespace orvek
