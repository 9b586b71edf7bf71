#pragma once

#include <ModelData/ModelData_PMIOutline.hpp>
#include <ModelData/ModelData_Plane.hpp>

#include <gp_Trsf.hxx>

namespace orvek::internal {

struct ORVEK_CORE_EXPORT ModelData_PMIConverterImpl
{
    //! A 2D outline as polylines in space: laid on the plane, then transformed. Curves are approximated, and unbounded
    //! ones left out. 3D outlines give nothing.
    static ModelData_PolyLineSet Convert(const ModelData_PMIOutline& outline, const ModelData_Plane& plane,
                                         const gp_Trsf& transformation = {});
};

} // namespace orvek::internal
