/*
 * Keeps the visibility of a layer in its shared object, so a change through one handle shows in
 * all its copies.
 */
#include <ModelData/ModelData_Layer.hpp>

#include <ModelData/ModelData_BaseObjectImpl.hpp>

namespace orvek {

namespace {

struct LayerImpl : internal::ModelData_BaseObjectImpl
{
    LayerImpl() : ModelData_BaseObjectImpl(ModelData_Layer::GetTypeId()) {}

    // Also what a null handle reports, since ReadImpl then reads a default object.
    bool isVisible = true;
};

} // namespace

ModelData_Layer::ModelData_Layer(const Base_UTF16String& name, bool isVisible)
    : ModelData_BaseObject(std::make_shared<LayerImpl>(), name)
{
    SetVisible(isVisible);
}

bool ModelData_Layer::IsVisible() const
{
    return ReadImpl<LayerImpl>().isVisible;
}

void ModelData_Layer::SetVisible(bool isVisible)
{
    WriteImpl<LayerImpl>().isVisible = isVisible;
}

} // namespace orvek
