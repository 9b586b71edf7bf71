/*
 * Builds the draughting models of one product and ties their annotations to its shape.
 * ConvertPMIData works in a fixed order: it draws every piece of PMI, which fills the main model
 * and the annotation map, then makes the views, and last links graphics to shapes. The views look
 * up their annotations in that map, and the links need to know which view shows an annotation, so
 * neither step can move forward.
 */
#include <STEPModelWG/STEPModelWG_PMITableConverter.hpp>

#include <STEPModelWG/STEPModelWG_PMIGraphicalElementConverter.hpp>
#include <STEPModelWG/STEPModelWG_PMILinks.hpp>
#include <STEPModelWG/STEPModelWG_PMISemanticConverter.hpp>

#include <Precision.hxx>
#include <gp_Ax2.hxx>

#include <cmath>

namespace orvek::internal {
namespace {

using namespace STEPModelWG;
using Converter = STEPModelWG_PMITableConverter;

//! The frame at the camera's target whose z axis points at the eye and whose y axis points up. What the camera leaves
//! open is chosen.
gp_Ax2 ViewFrame(const ModelData_PMICamera& camera)
{
    const gp_Dir& up = camera.UpDirection();
    const gp_XYZ sight = camera.Location().XYZ() - camera.TargetPoint().XYZ();
    const double distance = sight.Modulus();
    // gp_Dir cannot be made from a vector of no length. When the eye lies on the target, or the
    // distance is not finite, a direction at right angles to the up direction is taken instead.
    const bool hasSight = distance > Precision::Confusion() && std::isfinite(distance);
    const gp_Dir toEye = hasSight ? gp_Dir(sight) : gp_Ax2(gp::Origin(), up).XDirection();

    constexpr double kParallel = 1e-9;
    // With the up direction along the sight the cross product below would vanish, so gp_Ax2 is
    // left to choose the x axis.
    if (up.IsParallel(toEye, kParallel))
        return {camera.TargetPoint(), toEye};
    // The last argument is the x axis, and gp_Ax2 derives y as z cross x. With up (0, 1, 0) and
    // the eye towards (0, 0, 1), x is (1, 0, 0) and y is (0, 1, 0), which is up again.
    return {camera.TargetPoint(), toEye, up.Crossed(toEye)};
}

//! ISO 10303-46 gives the eye and the view window in the coordinates of the view reference system, which here is the
//! view frame: the window lies at its origin, and the eye on its z axis.
auto CreateCameraModel(const ModelData_PMICamera& camera, double unitCoef)
{
    const gp_Ax2 frame = ViewFrame(camera);
    // This is the eye's coordinate along the z axis of the frame: an eye at (0, 0, 10) that looks
    // at the origin gives 10.
    const double distance = gp_Vec(frame.Location(), camera.Location()).Dot(frame.Direction());

    const auto volume = STEPSchema_ViewVolume::Create();
    volume->projection_type = STEPSchema_CentralOrParallel::PARALLEL;
    volume->projection_point = STEPWG_Helper::CreateCartesianPoint({0, 0, distance}, unitCoef);
    volume->view_window = STEPSchema_PlanarBox::Create();
    volume->view_window->placement = STEPWG_Helper::DefaultAxis2Placement3d(true);

    auto model = STEPSchema_CameraModelD3::Create();
    model->view_reference_system = STEPWG_Helper::CreateAxis2Placement3d(frame, unitCoef);
    model->perspective_of_volume = volume;
    return model;
}

auto CreatePlane(const ModelData_Plane& plane, double unitCoef)
{
    auto surface = STEPSchema_Plane::Create();
    surface->position = STEPWG_Helper::CreateAxis2Placement3d(plane.Position().Ax2(), unitCoef);
    return surface;
}

auto CreateAnnotationPlane(const ModelData_Plane& plane, const STEPSchema_AnnotationPlaneElement& annotation,
                           double unitCoef)
{
    auto annotationPlane = STEPSchema_AnnotationPlane::Create();
    annotationPlane->item = CreatePlane(plane, unitCoef);
    annotationPlane->elements.emplace(1, annotation);
    return annotationPlane;
}

} // namespace

// The main model is made in the initializer list through a method that reads myProduct, so
// myProduct must stay declared before myMainModel.
Converter::STEPModelWG_PMITableConverter(const ModelData_PMITable& table, const STEPModelWG_ProductContext& product,
                                         const STEPModelWG_PMIContext& context)
    : myTable(table), myProduct(product), myContext(context),
      myMainModel(CreateDraughtingModel({CreateMappedItem(product.skeleton.mainRepresentation)}))
{
}

STEPModelWG_Entities Converter::ConvertPMIData()
{
    STEPModelWG_PMISemanticConverter semantics(myProduct, myMainModel);
    for (const ModelData_PMIData& data : ModelData_PMITable::PMIDataIterator(myTable)) {
        // Cancelling gives an empty list, and the roots gathered so far are dropped.
        if (myProduct.status.WasCanceled())
            return {};
        // PMI that is not drawn keeps a null annotation and still takes part in the semantic
        // conversion.
        const Item annotation = data.GraphicalElement().IsNull() ? nullptr : ConvertPMIGraphicalElement(data);
        if (myProduct.IsAP242())
            semantics.ConvertPMISemanticElement(data, annotation, myContext.ShapeItems(myProduct.element, data));
    }

    ConvertViews();
    Append(myEntities, semantics.Entities());
    // This needs a second pass, since the view of an annotation is known only after all views are
    // made.
    for (const ModelData_PMIData& data : ModelData_PMITable::PMIDataIterator(myTable))
        LinkGraphicsToShape(data);
    return std::move(myEntities);
}

// An element that several pieces of PMI share is drawn once.
Converter::Item Converter::ConvertPMIGraphicalElement(const ModelData_PMIData& data)
{
    // The lookup inserts a null entry for a new element, and the assignment below fills it through
    // this reference, so a second piece of PMI with the same element finds the annotation.
    Item& annotation = myAnnotationMap[data.GraphicalElement()];
    if (annotation)
        return annotation;

    annotation = STEPModelWG_PMIGraphicalElementConverter::CreateAnnotation(data, myProduct);
    myAllAnnotations.push_back(annotation);

    // Readers take drawings from the planes and the other annotations of a model without a camera.
    if (const ModelData_PMIPlane& plane = data.GraphicalElement().Plane(); plane.IsNull())
        myMainModel->items.push_back(annotation);
    else
        myMainModel->items.push_back(CreateAnnotationPlane(plane.Plane(), annotation, myProduct.parameters.UnitCoef()));
    return annotation;
}

void Converter::ConvertViews()
{
    if (myTable.NumberOfSavedViews() == 0)
        ConvertDefaultView();
    for (const ModelData_PMISavedView& view : ModelData_PMITable::SavedViewIterator(myTable))
        ConvertSavedView(view);
}

void Converter::ConvertSavedView(const ModelData_PMISavedView& view)
{
    // A view without a camera holds all annotations that were drawn, whatever elements it lists.
    if (view.Camera().IsNull())
        return ConvertDefaultView();

    const auto camera = CreateCameraModel(view.Camera(), myProduct.parameters.UnitCoef());
    camera->name = view.Name().ToUTF8();

    const auto model = CreateDraughtingModel({camera, CreateMappedItem(myProduct.skeleton.mainRepresentation)});
    model->name = camera->name;
    // An element that belongs to no piece of PMI in the table was never drawn, so it is missing
    // from the map and is left out of the view.
    for (const ModelData_PMIGraphicalElement& element : ModelData_PMISavedView::GraphicalElementIterator(view))
        if (const auto found = myAnnotationMap.find(element); found != myAnnotationMap.end())
            model->items.push_back(found->second);
    AddView(model);
}

void Converter::ConvertDefaultView()
{
    AddView(CreateDraughtingModel(myAllAnnotations));
}

void Converter::AddView(const DraughtingModel& model)
{
    // A later view overwrites an earlier one: an annotation in the first and third views is linked
    // through the third. Cameras and mapped shapes are entered as well, but only annotations are
    // looked up. The keys stay valid because the stored models hold the items.
    for (const Item& item : model->items)
        myViewOfAnnotation[item.get()] = model;

    if (myProduct.IsAP242())
        myEntities.push_back(
            CreateRelationship<STEPSchema_MechanicalDesignAndDraughtingRelationship>(model, myMainModel));
    else
        myEntities.push_back(CreateRelationship<STEPSchema_RepresentationRelationship>(model, myMainModel));
}

Converter::DraughtingModel Converter::CreateDraughtingModel(STEPModelWG_Items items) const
{
    return CreateRepresentation<STEPSchema_DraughtingModel>(std::move(items), myProduct.representationContext);
}

const Converter::DraughtingModel& Converter::FindDraughtingModel(const Item& annotation) const
{
    // An annotation that no view lists is linked through the main model, which holds it directly
    // or within its annotation plane.
    const auto view = myViewOfAnnotation.find(annotation.get());
    return view != myViewOfAnnotation.end() ? view->second : myMainModel;
}

void Converter::LinkGraphicsToShape(const ModelData_PMIData& data)
{
    if (data.GraphicalElement().IsNull())
        return;

    // The first pass entered each element that is not null, so this lookup finds its entry.
    const Item& annotation = myAnnotationMap.at(data.GraphicalElement());
    const DraughtingModel& model = FindDraughtingModel(annotation);
    for (const STEPModelWG_PMIShapeItem& shape : myContext.ShapeItems(myProduct.element, data)) {
        // Each shape gets an aspect of its own with two usages, one to the annotation in its model
        // and one to the geometry. PMI on three shapes thus adds six roots.
        const auto aspect = CreateShapeAspect(myProduct, false);
        myEntities.push_back(CreateUsage<STEPSchema_DraughtingModelItemAssociation>(aspect, model, annotation));
        myEntities.push_back(CreateItemUsage(aspect, shape));
    }
}

} // namespace orvek::internal
