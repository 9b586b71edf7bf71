#pragma once

#include <STEPG/STEPG_Driver.hpp>

// Shells, solids and surface models. A set is built from the members that convert, and fails only when none does.

namespace orvek::internal {

struct STEPGTopo_ConnectedFaceSetDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_ConnectedFaceSet>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

struct STEPGTopo_OrientedClosedShellDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_OrientedClosedShell>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

struct STEPGTopo_ManifoldSolidBrepDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_ManifoldSolidBrep>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

struct STEPGTopo_BrepWithVoidsDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_BrepWithVoids>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

struct STEPGTopo_ShellBasedSurfaceModelDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_ShellBasedSurfaceModel>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

struct STEPGTopo_FaceBasedSurfaceModelDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_FaceBasedSurfaceModel>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

} // namespace orvek::internal
