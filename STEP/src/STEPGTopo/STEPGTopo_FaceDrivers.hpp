#pragma once

#include <STEPG/STEPG_Driver.hpp>

// Faces are built as the file has them: seams, pole edges and missing p-curves are left to the repair.

namespace orvek::internal {

struct STEPGTopo_FaceBoundDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_FaceBound>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

//! Fails when any of its bounds does. Without bounds only a sphere or a torus makes a face.
struct STEPGTopo_FaceSurfaceDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_FaceSurface>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

struct STEPGTopo_OrientedFaceDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_OrientedFace>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

struct STEPGTopo_CurveBoundedSurfaceDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_CurveBoundedSurface>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

} // namespace orvek::internal
