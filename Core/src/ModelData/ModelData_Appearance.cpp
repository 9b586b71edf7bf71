/*
 * Keeps an appearance's colour in an implementation object that the handle refers to, which Set
 * creates when needed.
 */
#include <ModelData/ModelData_Appearance.hpp>

#include <ModelData/ModelData_BaseObjectImpl.hpp>

namespace orvek {

namespace {

struct AppearanceImpl : internal::ModelData_BaseObjectImpl
{
    AppearanceImpl() : ModelData_BaseObjectImpl(ModelData_Appearance::GetTypeId()) {}

    ModelData_Color color;
};

} // namespace

ModelData_Appearance::ModelData_Appearance(const ModelData_Color& color)
{
    // The handle is still null here, so it is Set that gives it an implementation.
    Set(color);
}

void ModelData_Appearance::Set(const ModelData_Color& color)
{
    EnsureImpl<AppearanceImpl>().color = color;
}

bool ModelData_Appearance::ToColor(ModelData_Color& color) const
{
    if (IsNull())
        return false;

    // Reached only with an implementation to read.
    color = ReadImpl<AppearanceImpl>().color;
    return true;
}

} // namespace orvek
