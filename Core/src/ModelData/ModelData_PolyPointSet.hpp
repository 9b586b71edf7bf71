/*
 * Declares a set of loose points, which are read through the inherited vertex access.
 */
#pragma once

#include <ModelData/ModelData_PolyVertexSet.hpp>

namespace orvek {

//! Unconnected points.
class ORVEK_CORE_EXPORT ModelData_PolyPointSet : public ModelData_PolyVertexSet
{
public:
    static constexpr int GetTypeId() { return 4; }

    void Add(const ModelData_Point& point);
};

} // namespace orvek
