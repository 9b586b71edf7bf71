/*
 * Holds the camera and the list of drawings that make up a saved view. The camera is a handle of
 * its own, so a view can lack one. The drawings are handles to graphical elements, gathered by
 * AddGraphicalElement and read back through the iterator.
 */
#include <ModelData/ModelData_PMISavedView.hpp>

#include <ModelData/ModelData_PMIImpl.hpp>

namespace orvek {
namespace {

using namespace internal;

struct CameraImpl : ModelData_PMIImpl<ModelData_PMICamera>
{
    ModelData_Point location;
    ModelData_Point target;
    ModelData_Direction up;
};

struct ViewImpl : ModelData_PMIImpl<ModelData_PMISavedView>
{
    ModelData_PMICamera camera;
    std::vector<ModelData_PMIGraphicalElement> elements;
};

} // namespace

// Stored as given, with no test that the target differs from the location or that the up direction
// is off the line of sight, so whoever builds a view from it must check.
ModelData_PMICamera::ModelData_PMICamera(const ModelData_Point& location, const ModelData_Point& target,
                                         const ModelData_Direction& up)
{
    auto& camera = EnsureImpl<CameraImpl>();
    camera.location = location;
    camera.target = target;
    camera.up = up;
}

const ModelData_Point& ModelData_PMICamera::Location() const
{
    return ReadImpl<CameraImpl>().location;
}

const ModelData_Point& ModelData_PMICamera::TargetPoint() const
{
    return ReadImpl<CameraImpl>().target;
}

const ModelData_Direction& ModelData_PMICamera::UpDirection() const
{
    return ReadImpl<CameraImpl>().up;
}

ModelData_PMISavedView::GraphicalElementIterator::GraphicalElementIterator(const ModelData_PMISavedView& view)
    : ModelData_Iterator(view.ReadImpl<ViewImpl>().elements)
{
}

ModelData_PMISavedView::ModelData_PMISavedView(const ModelData_PMICamera& camera, const Base_UTF16String& name)
{
    EnsureImpl<ViewImpl>().camera = camera;
    SetName(name);
}

const ModelData_PMICamera& ModelData_PMISavedView::Camera() const
{
    return ReadImpl<ViewImpl>().camera;
}

void ModelData_PMISavedView::AddGraphicalElement(const ModelData_PMIGraphicalElement& element)
{
    // Nulls are dropped and take no part in the count; an element added twice counts twice.
    AppendUnlessNull(EnsureImpl<ViewImpl>().elements, element);
}

std::size_t ModelData_PMISavedView::NumberOfGraphicalElements() const
{
    return ReadImpl<ViewImpl>().elements.size();
}

} // namespace orvek
