#include <ModelData/ModelData_AppearanceRepository.hpp>

namespace orvek::internal {

ModelData_Appearance ModelData_AppearanceRepository::Insert(const ModelData_Color& color)
{
    const std::lock_guard lock(myMutex);
    ModelData_Appearance& appearance = myAppearances[color];

    // The owner of the model may have recoloured an appearance before the last part was fed.
    ModelData_Color held;
    if (!appearance.ToColor(held) || held != color)
        appearance = ModelData_Appearance(color);
    return appearance;
}

ModelData_Appearance ModelData_AppearanceRepository::Insert(const ModelData_Appearance& appearance)
{
    ModelData_Color color;
    return appearance.ToColor(color) ? Insert(color) : ModelData_Appearance();
}

} // namespace orvek::internal
