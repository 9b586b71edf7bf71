/*
 * Builds saved views by walking from a representation through mapped items, styled items and
 * annotation planes to the cameras and annotations behind them. Collect does the walk with the
 * help of Successors and RelevantItems, and CollectGraphicalElements then looks the annotations up
 * in the context. Each usable camera becomes one view, and all views of a representation share the
 * same elements. The annotations must be in the context beforehand, since nothing is converted
 * here. One converter should serve many views, as it remembers the relevant items of each
 * representation.
 */
#include <STEPModelG/STEPModelG_SavedViewConverter.hpp>

#include <STEPGGeom/STEPGGeom_Helper.hpp>

#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>

namespace orvek::internal {
namespace {

//! False for geometry and topology, which is most of what a view refers to.
bool IsRelevant(const STEPSchema_BaseEntity* item)
{
    if (STEPSchema_As<STEPSchema_AnnotationOccurrence>(item))
        return true;

    // A styled item counts for what it styles: one on a face is dropped, one on a mapped item is
    // kept. One that overrides the style of an annotation is kept whatever it styles, because
    // Successors follows the overridden style as well.
    if (const auto* styled = STEPSchema_As<STEPSchema_StyledItem>(item)) {
        const auto* overriding = STEPSchema_As<STEPSchema_OverRidingStyledItem>(item);
        if (overriding && STEPSchema_As<STEPSchema_AnnotationOccurrence>(overriding->over_ridden_style))
            return true;
        item = STEPSchema_As<STEPSchema_BaseEntity>(styled->item);
    }
    return STEPSchema_As<STEPSchema_CameraModelD3>(item) || STEPSchema_As<STEPSchema_DraughtingCallout>(item) ||
           STEPSchema_As<STEPSchema_MappedItem>(item) || STEPSchema_As<STEPSchema_StyledItem>(item) ||
           STEPSchema_As<STEPSchema_Representation>(item);
}

//! ISO 10303-46 gives the projection point and the view window in the coordinates of the view reference system. The
//! camera looks from the projection point straight at the plane of the window. Null when any of them is missing.
ModelData_PMICamera ConvertCamera(const STEPSchema_CameraModelD3& camera, double scale)
{
    const auto& system = camera.view_reference_system;
    const auto& volume = camera.perspective_of_volume;
    if (!system || !STEPGGeom_Helper::HasValidLocation3D(*system, scale) || !volume || !volume->projection_point ||
        !volume->view_window)
        return {};

    gp_Ax2 window;
    gp_Pnt eye;
    const auto& placement = volume->view_window->placement;
    if (!STEPGGeom_Helper::IsAxis2Placement3d(placement) || !STEPGGeom_Helper::ConvertAxis(placement, window, scale) ||
        !STEPGGeom_Helper::ConvertPoint(*volume->projection_point, eye, scale))
        return {};

    // Maps coordinates given in the view reference system to model coordinates. With a system at
    // (10, 0, 0) and axes parallel to the model's, an eye at (0, 0, 5) moves to (10, 0, 5). Eye
    // and window must both be moved before they are combined below.
    gp_Trsf toModel;
    toModel.SetTransformation(gp_Ax3(STEPGGeom_Helper::ConvertAxis3D(*system, scale)), gp::XOY());
    eye.Transform(toModel);
    window.Transform(toModel);

    const gp_Vec normal(window.Direction());
    // The signed distance of the eye from the window's plane. Going back by it along the normal
    // gives the foot of the perpendicular, not the window's origin: for a window at the origin
    // facing +Z and an eye at (3, 2, 5), the height is 5 and the target (3, 2, 0). With the eye
    // behind the plane the height is negative and the foot still lies on the plane.
    const double height = gp_Vec(window.Location(), eye).Dot(normal);
    return {eye, eye.Translated(-height * normal), window.YDirection()};
}

} // namespace

void STEPModelG_SavedViewConverter::ConvertSavedView(const STEPSchema_Representation& representation)
{
    const Contents contents = Collect(representation);
    // Loose occurrences count only if no callout was found.
    const auto elements =
        CollectGraphicalElements(contents.callouts.empty() ? contents.occurrences : contents.callouts);
    for (const auto* cameraModel : contents.cameras) {
        const ModelData_PMICamera camera = ConvertCamera(*cameraModel, myScale);
        if (camera.IsNull())
            continue;

        ModelData_PMISavedView view(camera, cameraModel->name);
        for (const auto& element : elements)
            view.AddGraphicalElement(element);
        myTable.AddView(view);
    }
}

STEPModelG_SavedViewConverter::Contents
STEPModelG_SavedViewConverter::Collect(const STEPSchema_Representation& representation)
{
    Contents contents;
    Entities pending{&representation};
    STEPModelG_EntitySet seen;
    // An explicit stack replaces recursion, and `seen` ends cycles and keeps an entity reached by
    // several paths from being listed twice. Null entries, which Successors may return, are
    // dropped here.
    while (!pending.empty()) {
        const STEPSchema_BaseEntity* entity = pending.back();
        pending.pop_back();
        if (!entity || !seen.insert(entity).second)
            continue;

        if (const auto* camera = STEPSchema_As<STEPSchema_CameraModelD3>(entity)) {
            contents.cameras.push_back(camera);
        } else if (STEPSchema_As<STEPSchema_DraughtingCallout>(entity)) {
            // Callouts, like cameras and occurrences, end the walk. Their contents are looked at
            // later, and only if the callout itself was not converted.
            contents.callouts.push_back(entity);
        } else if (STEPSchema_As<STEPSchema_AnnotationOccurrence>(entity) &&
                   !STEPSchema_As<STEPSchema_AnnotationPlane>(entity)) {
            contents.occurrences.push_back(entity);
        } else {
            const Entities successors = Successors(*entity);
            // Pushed in reverse, so that the first successor is popped first and the results
            // follow the order of the file.
            pending.insert(pending.end(), successors.rbegin(), successors.rend());
        }
    }
    return contents;
}

STEPModelG_SavedViewConverter::Entities STEPModelG_SavedViewConverter::Successors(const STEPSchema_BaseEntity& entity)
{
    if (const auto* representation = STEPSchema_As<STEPSchema_Representation>(entity))
        return RelevantItems(*representation);

    Entities successors;
    const auto add = [&](const auto& next) { successors.push_back(STEPSchema_As<STEPSchema_BaseEntity>(next)); };
    // This test must precede the one for styled items: an annotation plane is a styled item too,
    // but what leads on to annotations is its elements.
    if (const auto* plane = STEPSchema_As<STEPSchema_AnnotationPlane>(entity)) {
        if (plane->elements)
            std::for_each(plane->elements->begin(), plane->elements->end(), add);
    } else if (const auto* styled = STEPSchema_As<STEPSchema_StyledItem>(entity)) {
        add(styled->item);
        if (const auto* overriding = STEPSchema_As<STEPSchema_OverRidingStyledItem>(entity))
            add(overriding->over_ridden_style);
    } else if (const auto* mapped = STEPSchema_As<STEPSchema_MappedItem>(entity); mapped && mapped->mapping_source) {
        // The origin of the map may be the camera itself, while the mapped representation may hold
        // further annotations.
        add(mapped->mapping_source->mapping_origin);
        add(mapped->mapping_source->mapped_representation);
    }
    return successors;
}

const STEPModelG_SavedViewConverter::Entities&
STEPModelG_SavedViewConverter::RelevantItems(const STEPSchema_Representation& representation)
{
    // An empty result is remembered too, so a shape of pure geometry is scanned just once. The
    // reference returned stays valid when the map grows, because rehashing does not move its
    // elements. Keys are addresses, so the entities must outlive the converter.
    const auto [entry, isNew] = myRelevantItems.try_emplace(&representation);
    if (isNew)
        for (const auto& item : representation.items)
            if (IsRelevant(item.get()))
                entry->second.push_back(item.get());
    return entry->second;
}

Base_Vector<ModelData_PMIGraphicalElement>
STEPModelG_SavedViewConverter::CollectGraphicalElements(const Entities& annotations) const
{
    Base_Vector<ModelData_PMIGraphicalElement> elements;
    // Tells whether the context held the annotation, which decides if the loop below turns to a
    // callout's contents instead.
    const auto add = [&](const STEPSchema_BaseEntity* annotation) {
        const bool isConverted = annotation && !myContext.Find(*annotation).IsNull();
        if (isConverted)
            elements.push_back(myContext.Find(*annotation).GraphicalElement());
        return isConverted;
    };

    // A callout that is in no annotation plane may still consist of occurrences that are.
    for (const auto* annotation : annotations)
        if (const auto* callout = STEPSchema_As<STEPSchema_DraughtingCallout>(annotation); !add(annotation) && callout)
            for (const auto& content : callout->contents)
                add(STEPSchema_As<STEPSchema_BaseEntity>(content));
    return elements;
}

} // namespace orvek::internal
