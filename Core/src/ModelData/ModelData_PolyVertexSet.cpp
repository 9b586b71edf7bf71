/*
 * Gives access to the vertices and appearance through the common base of the implementations, so
 * it works for whichever kind of shape the handle holds.
 */
#include <ModelData/ModelData_PolyVertexSetImpl.hpp>

namespace orvek {

using internal::ModelData_PolyVertexSetImpl;

std::size_t ModelData_PolyVertexSet::NumberOfVertices() const
{
    return ReadImpl<ModelData_PolyVertexSetImpl>().vertices.size();
}

const ModelData_Point& ModelData_PolyVertexSet::Coordinate(std::size_t vertex) const
{
    // The reference points into the vector, so adding vertices may invalidate it.
    return ReadImpl<ModelData_PolyVertexSetImpl>().vertices.at(vertex);
}

ModelData_Appearance ModelData_PolyVertexSet::Appearance() const
{
    return ReadImpl<ModelData_PolyVertexSetImpl>().appearance;
}

void ModelData_PolyVertexSet::SetAppearance(const ModelData_Appearance& appearance)
{
    // Nothing is created for a null set, since this class cannot tell which kind of shape it
    // should become.
    WriteImpl<ModelData_PolyVertexSetImpl>().appearance = appearance;
}

} // namespace orvek
