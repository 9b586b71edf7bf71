#pragma once

#include <ModelData/ModelData_Appearance.hpp>
#include <ModelData/ModelData_Point.hpp>

namespace orvek {

//! What the shapes of a polygonal representation have in common: a list of vertices and an appearance.
//! `As<T>()` gives the ModelData_IndexedTriangleSet, ModelData_PolyLineSet or ModelData_PolyPointSet that it is.
//!
//! A set stays null until something is added to it. An index out of range throws std::out_of_range.
class ORVEK_CORE_EXPORT ModelData_PolyVertexSet : public ModelData_BaseObject
{
public:
    //! True when there are no vertices.
    bool IsEmpty() const { return NumberOfVertices() == 0; }

    std::size_t NumberOfVertices() const;
    const ModelData_Point& Coordinate(std::size_t vertex) const;

    ModelData_Appearance Appearance() const;

    //! Requires a set that is not null.
    void SetAppearance(const ModelData_Appearance& appearance);
};

} // namespace orvek
