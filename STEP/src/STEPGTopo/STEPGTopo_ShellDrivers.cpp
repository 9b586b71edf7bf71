#include <STEPGTopo/STEPGTopo_ShellDrivers.hpp>

#include <STEPGTopo/STEPGTopo_Helper.hpp>

#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

namespace orvek::internal {

void STEPGTopo_ConnectedFaceSetDriver::Convert(const STEPG_Ref<STEPSchema_ConnectedFaceSet>& entity,
                                               STEPG_Result& result, Base_GDriverContext& context)
{
    TopoDS_Shell shell;
    TopoDS_Builder().MakeShell(shell);
    if (!STEPGTopo_Helper::AddConverted(entity->cfs_faces, shell, context))
        return Fail(context, entity, "No faces converted");

    result = STEPGTopo_Helper::MakeResult(shell);
}

void STEPGTopo_OrientedClosedShellDriver::Convert(const STEPG_Ref<STEPSchema_OrientedClosedShell>& entity,
                                                  STEPG_Result& result, Base_GDriverContext& context)
{
    if (!entity->closed_shell_element)
        return Fail(context, entity, kInvalidData);

    const TopoDS_Shape shell = STEPGTopo_Helper::PasteShape(context.Generator(), entity->closed_shell_element);
    if (shell.IsNull())
        return Fail(context, entity, "Failed to translate shell element");

    result = STEPGTopo_Helper::MakeResult(shell, entity->orientation);
}

void STEPGTopo_ManifoldSolidBrepDriver::Convert(const STEPG_Ref<STEPSchema_ManifoldSolidBrep>& entity,
                                                STEPG_Result& result, Base_GDriverContext& context)
{
    if (!entity->outer)
        return Fail(context, entity, kInvalidData);

    const TopoDS_Shape shell = STEPGTopo_Helper::PasteShape(context.Generator(), entity->outer);
    if (shell.IsNull())
        return Fail(context, entity, "Failed to translate the outer shell");

    TopoDS_Solid solid;
    TopoDS_Builder().MakeSolid(solid);
    Algo_Shape::Add(solid, shell);
    result = STEPGTopo_Helper::MakeResult(solid);
}

void STEPGTopo_BrepWithVoidsDriver::Convert(const STEPG_Ref<STEPSchema_BrepWithVoids>& entity, STEPG_Result& result,
                                            Base_GDriverContext& context)
{
    STEPGTopo_ManifoldSolidBrepDriver::Convert(entity, result, context);
    if (result)
        STEPGTopo_Helper::AddConverted(entity->voids, static_cast<TopoDS_HShape&>(*result).ChangeShape(), context);
}

void STEPGTopo_ShellBasedSurfaceModelDriver::Convert(const STEPG_Ref<STEPSchema_ShellBasedSurfaceModel>& entity,
                                                     STEPG_Result& result, Base_GDriverContext& context)
{
    // A select of a damaged file may hold anything, other models included.
    Base_Vector<STEPSchema_ConnectedFaceSet*> shells;
    for (const auto& select : entity->sbsm_boundary)
        shells.push_back(STEPSchema_As<STEPSchema_ConnectedFaceSet>(select));
    STEPGTopo_Helper::ConvertModel(entity, shells, "No boundary translated", result, context);
}

void STEPGTopo_FaceBasedSurfaceModelDriver::Convert(const STEPG_Ref<STEPSchema_FaceBasedSurfaceModel>& entity,
                                                    STEPG_Result& result, Base_GDriverContext& context)
{
    STEPGTopo_Helper::ConvertModel(entity, entity->fbsm_faces, "No face sets translated", result, context);
}

} // namespace orvek::internal
