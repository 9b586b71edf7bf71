#pragma once

#include <array>
#include <compare>
#include <cstddef>

namespace orvek {

//! Red, green, blue and alpha, each from 0 to 1; alpha 1 is opaque. The default is opaque black.
class ModelData_Color
{
public:
    ModelData_Color() = default;

    ModelData_Color(float red, float green, float blue, float alpha = 1.0f)
        : myValues{Clamp(red), Clamp(green), Clamp(blue), Clamp(alpha)}
    {
    }

    float R() const { return myValues[0]; }
    float G() const { return myValues[1]; }
    float B() const { return myValues[2]; }
    float A() const { return myValues[3]; }

    //! Sets component 0 (red) to 3 (alpha). Here and in the constructor a value out of range becomes the nearer limit.
    void SetValue(std::size_t component, float value) { myValues.at(component) = Clamp(value); }

    //! Exact comparison, component by component.
    auto operator<=>(const ModelData_Color&) const = default;

private:
    // Written so that NaN, which would break the ordering, becomes 0.
    static float Clamp(float value) { return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f; }

    std::array<float, 4> myValues = {0.0f, 0.0f, 0.0f, 1.0f};
};

} // namespace orvek
