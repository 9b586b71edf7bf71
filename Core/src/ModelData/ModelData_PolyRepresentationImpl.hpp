#pragma once

#include <ModelData/ModelData_PolyRepresentation.hpp>
#include <ModelData/ModelData_RepresentationImpl.hpp>

namespace orvek::internal {

using ModelData_PolyRepresentationImpl =
    ModelData_RepresentationImpl<ModelData_PolyRepresentation, ModelData_PolyShapeList>;

} // namespace orvek::internal
