/*
 * Builds the STEP shells and solids out of entities pasted for their children. The shell driver
 * gathers faces and decides between a closed and an open shell, and the solid driver relies on
 * that choice: an outer shell that comes back open fails the solid, while an inner one is reported
 * and left out. Attributes are transferred last, once the entity is complete.
 */
#include <Algo/Algo_Shape.hpp>
#include <STEPWG/STEPWG_Drivers.hpp>
#include <STEPWG/STEPWG_Helper.hpp>
#include <STEPWGTopo/STEPWGTopo_GeneratorHelper.hpp>

#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

namespace orvek::internal {
namespace {

using Voids = Base_Vector<boost::intrusive_ptr<STEPSchema_OrientedClosedShell>>;

//! A void is written as the shell that a solid in its place would have, and then used reversed.
Voids ConvertVoids(const TopoDS_Solid& solid, const TopoDS_Shape& outer, Base_GDriverContext& context)
{
    Voids voids;
    // Counts the children other than the outer shell, so the number in a message is not the
    // position in the solid.
    int number = 0;
    for (TopoDS_Iterator children(solid); children.More(); children.Next()) {
        const TopoDS_Shape& child = children.Value();
        // IsEqual compares orientation as well, so the outer shell has to be passed as it is
        // oriented within the solid. Otherwise it would be written again as a void.
        if (child.IsEqual(outer))
            continue;

        ++number;
        const bool isVoid = child.ShapeType() == TopAbs_SHELL && child.Orientation() <= TopAbs_REVERSED;
        // This reversal and the false orientation below cancel each other. Changing one without
        // the other would turn the cavity inside out.
        const auto shell =
            isVoid ? STEPWG_Helper::Paste<STEPSchema_ConnectedFaceSet>(context, child.Reversed()) : nullptr;
        const auto closed = STEPSchema_Cast<STEPSchema_ClosedShell>(shell);
        if (!closed) {
            // A null entity means that the child is no usable shell or its conversion failed; any
            // other entity here is a shell that was written as open. Either way the solid goes on
            // without this void.
            const char* text = shell ? "Inner shell %d is not closed - skipped" : "Failed to convert inner shell %d";
            STEPWG_Helper::AddFailMessage(context.Generator(), solid, text, number);
            continue;
        }
        voids.push_back(STEPSchema_OrientedClosedShell::Create());
        voids.back()->closed_shell_element = closed;
        voids.back()->orientation = false;
    }
    return voids;
}

boost::intrusive_ptr<STEPSchema_ManifoldSolidBrep> CreateSolid(Voids voids)
{
    // BREP_WITH_VOIDS requires at least one void, so a solid without any takes the plain
    // supertype.
    if (voids.empty())
        return STEPSchema_ManifoldSolidBrep::Create();

    auto entity = STEPSchema_BrepWithVoids::Create();
    entity->voids = std::move(voids);
    return entity;
}

} // namespace

template <>
STEPWG_DriverResult STEPWG_ShapeDriver<TopoDS_Shell>::Convert(const TopoDS_Shell& shell, Base_GDriverContext& context)
{
    Base_GeneratorV2& generator = context.Generator();
    Base_Vector<boost::intrusive_ptr<STEPSchema_Face>> faces;
    int number = 1;
    // The number advances for failed faces too, so it matches the child's position, counted from
    // 1.
    for (TopoDS_Iterator children(shell); children.More(); children.Next(), ++number) {
        if (auto face = STEPWG_Helper::Paste<STEPSchema_Face>(context, children.Value()))
            faces.push_back(std::move(face));
        else
            STEPWG_Helper::AddFailMessage(generator, shell, "Failed to convert face %d", number);
    }
    if (faces.empty())
        return STEPWG_Helper::AddFailMessage(generator, shell, "No face converted");

    // If one of a box's six faces fails, 5 differs from 6 and the shell is written as open, even
    // though the source shell is closed. The solid driver then refuses it as an outer shell.
    const bool isComplete = std::ssize(faces) == shell.NbChildren();
    if (!isComplete)
        generator.AddMessage(shell, Message_Warning, "Not all faces converted");

    boost::intrusive_ptr<STEPSchema_ConnectedFaceSet> entity;
    if (isComplete && Algo_Shape::IsClosed(shell))
        entity = STEPSchema_ClosedShell::Create();
    else
        entity = STEPSchema_OpenShell::Create();
    entity->cfs_faces = std::move(faces);
    STEPWGTopo_GeneratorHelper::TransferSubshapeAttributes(shell, entity, generator);
    return entity;
}

template <>
STEPWG_DriverResult STEPWG_ShapeDriver<TopoDS_Solid>::Convert(const TopoDS_Solid& solid, Base_GDriverContext& context)
{
    Base_GeneratorV2& generator = context.Generator();
    const TopoDS_Shape outerShell = Algo_Shape::OuterShell(solid);
    const auto shell = STEPWG_Helper::Paste<STEPSchema_ConnectedFaceSet>(context, outerShell);
    if (!shell)
        return STEPWG_Helper::AddFailMessage(generator, solid, "Failed to convert outer shell");

    const auto outer = STEPSchema_Cast<STEPSchema_ClosedShell>(shell);
    if (!outer)
        return STEPWG_Helper::AddFailMessage(generator, solid, "Outer shell id not closed - cannot create solid");

    // Voids are converted only now, so a solid that fails on its outer shell spends no work on
    // them.
    const auto entity = CreateSolid(ConvertVoids(solid, outerShell, context));
    entity->outer = outer;
    STEPWGTopo_GeneratorHelper::TransferSubshapeAttributes(solid, entity, generator);
    return entity;
}

} // namespace orvek::internal
