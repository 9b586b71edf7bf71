/*
 * Turns a part into shape representations plus the entities that carry its colours and layers.
 * Convert first puts the part's appearance, surface style and layers into the shared context, then
 * runs the B-rep and mesh converters, which record styles and layer items in that same context.
 * The presentation steps read those records back, so they have to come last. Missing meshes or
 * B-reps are derived on the part itself before its representations are picked.
 */
#include <STEPModelWG/STEPModelWG_PartConverter.hpp>

#include <Base/Base_ProgressScope.hpp>
#include <ModelAlgo/ModelAlgo_SceneGraphConverter.hpp>
#include <ModelData/ModelData_IndexedTriangleSet.hpp>
#include <STEP/STEP_WriterParametersImpl.hpp>
#include <STEPModelWG/STEPModelWG_BRepRepresentationConverter.hpp>
#include <STEPModelWG/STEPModelWG_Contexts.hpp>
#include <STEPModelWG/STEPModelWG_PolyRepresentationConverter.hpp>
#include <STEPWG/STEPWG_AppearanceHelper.hpp>
#include <STEPWG/STEPWG_StyledItemsCreator.hpp>

#include <algorithm>

namespace orvek::internal {
namespace {

using namespace STEPModelWG;

//! The representations of a part that a mask lets through.
struct Selection : ModelData_Part::RepresentationVisitor
{
    // Runs in the body, when both members exist already, because Accept calls back into the
    // operators below. The B-rep is a single slot and the meshes are a list.
    Selection(const ModelData_Part& part, int mask) { part.Accept(*this, mask); }

    void operator()(const ModelData_BRepRepresentation& representation) override { brep = representation; }
    void operator()(const ModelData_PolyRepresentation& representation) override { polys.push_back(representation); }

    std::size_t Size() const { return polys.size() + (brep.IsNull() ? 0 : 1); }

    bool HasTriangles() const
    {
        for (const ModelData_PolyRepresentation& poly : polys)
            for (const ModelData_PolyVertexSet& shape : poly.Get())
                if (shape.TypeId() == ModelData_IndexedTriangleSet::GetTypeId())
                    return true;
        return false;
    }

    ModelData_BRepRepresentation brep;
    std::vector<ModelData_PolyRepresentation> polys;
};

//! What is to be written of the part, after deriving what the parameters ask for and the part lacks.
Selection SelectRepresentations(const ModelData_Part& part, const STEP_WriterParametersImpl& parameters)
{
    const auto& selector = parameters.RepresentationSelector;
    // With no B-rep in the part, meshes are admitted even if WritePolyRepresentation is off. A
    // part with only polylines and WriteBRepRepresentation on thus gets both bits; it has no
    // triangles, so a B-rep is derived and then selected through the B-rep bit.
    int mask = parameters.WriteBRepRepresentation ? ModelData_RM_BRep : 0;
    if (part.BRepRepresentation().IsNull() || parameters.WritePolyRepresentation) {
        ModelAlgo_SceneGraphConverter::CreatePolyForBRep(
            part, false, {ModelAlgo_BRepMesherParameters::Fine, parameters.Parallel}, {});
        mask |= selector ? selector->Mask() : ModelData_RM_Poly;
    }

    // Of a mesh only triangles are written; polylines and points reach the file as a B-rep.
    if (!Selection(part, mask).HasTriangles())
        ModelAlgo_SceneGraphConverter::CreateBRepForPoly(part, selector, {});
    // Visits the part anew, because the selection tested above was taken before a B-rep could be
    // added.
    return {part, mask};
}

} // namespace

void STEPModelWG_PartConverter::Convert()
{
    // Has to precede the conversion: a triangle set without an appearance takes Style, and so does
    // the empty representation.
    myContext->Appearance = myPart.Appearance();
    myContext->Style = STEPWG_AppearanceHelper::CreateSurfaceStyle(myContext->Appearance);
    Append(myContext->Layers, ModelData_Part::LayerIterator(myPart));

    ConvertRepresentations();
    if (Representations.empty())
        AddEmptyRepresentation();
    // Reads the styles gathered during the conversion and walks the finished list of
    // representations, so it cannot move up.
    CreatePresentation();
    ConvertLayers();
}

void STEPModelWG_PartConverter::ConvertRepresentations()
{
    const Selection selection = SelectRepresentations(myPart, *myContext->Parameters);
    Base_ProgressScope progress(myStatus);
    // One step for each representation: a B-rep and two meshes make a range of 3.
    progress.SetRange(0, static_cast<double>(selection.Size()));

    if (!selection.brep.IsNull()) {
        const Base_ProgressScope step(progress, 1);
        const STEPModelWG_BRepRepresentationConverter converter(myContext, step.Status());
        // A converter may return null, for example for a mesh whose triangles all lack an area.
        // The list can therefore stay empty even though something was selected.
        if (const auto representation = converter(selection.brep))
            Representations.push_back(representation);
    }

    for (const ModelData_PolyRepresentation& poly : selection.polys) {
        const Base_ProgressScope step(progress, 1);
        const STEPModelWG_PolyRepresentationConverter converter(*myContext, step.Status());
        if (const auto representation = converter.ConvertPolyRepresentation(poly))
            Representations.push_back(representation);
    }
}

void STEPModelWG_PartConverter::AddEmptyRepresentation()
{
    // Keeps the promise of at least one representation, which the product skeleton is built from.
    Representations.push_back(STEPModelWG_Contexts::CreateShapeRepresentation(myContext->RepresentationContext));
    if (!myContext->Style)
        return;

    // Only items can be styled, so the colour goes on a mapped copy of the representation.
    const auto styled = STEPSchema_StyledItem::Create();
    styled->styles = {myContext->Style};
    styled->item = CreateMappedItem(Representations.back());
    AddStyledItems({styled});
}

void STEPModelWG_PartConverter::CreatePresentation()
{
    STEPWG_StyledItemsCreator creator(myContext->ItemStyles);
    for (const auto& representation : Representations)
        creator.Visit(*representation);
    // Without styled items no presentation representation is added.
    if (!creator.Results().empty())
        AddStyledItems(creator.Results());
}

void STEPModelWG_PartConverter::AddStyledItems(STEPModelWG_Items items)
{
    Presentation.push_back(CreateRepresentation<STEPSchema_MechanicalDesignGeometricPresentationRepresentation>(
        std::move(items), myContext->RepresentationContext));
}

void STEPModelWG_PartConverter::ConvertLayers()
{
    // Sorting by name makes the order of differently named layers independent of the order of the
    // groups; layers of equal name keep theirs.
    auto layers = myContext->LayerItems.Groups();
    std::stable_sort(layers.begin(), layers.end(),
                     [](const auto& a, const auto& b) { return a.key.Name() < b.key.Name(); });

    // One entity collects the hidden layers, and their assignments reach Presentation only through
    // it. With A visible and B and C hidden, Presentation receives A and then one invisibility
    // that holds B and C.
    const auto invisibility = STEPSchema_Invisibility::Create();
    for (const auto& [layer, items] : layers) {
        const auto assignment = STEPSchema_PresentationLayerAssignment::Create();
        assignment->name = layer.Name().ToUTF8();
        Append(assignment->assigned_items, items);
        if (layer.IsVisible())
            Presentation.push_back(assignment);
        else
            invisibility->invisible_items.push_back(assignment);
    }
    if (!invisibility->invisible_items.empty())
        Presentation.push_back(invisibility);
}

} // namespace orvek::internal
