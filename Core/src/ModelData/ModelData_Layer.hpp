#pragma once

#include <ModelData/ModelData_BaseObject.hpp>

namespace orvek {

//! A named group of elements and shapes that are shown or hidden together. The members know their layers: see
//! ModelData_SceneGraphElement::AddToLayer and ModelData_BRepRepresentation::AddToLayer.
class ORVEK_CORE_EXPORT ModelData_Layer : public ModelData_BaseObject
{
public:
    ModelData_Layer() = default;
    explicit ModelData_Layer(const Base_UTF16String& name, bool isVisible = true);

    static constexpr int GetTypeId() { return 5; }

    bool IsVisible() const;
    void SetVisible(bool isVisible);
};

} // namespace orvek
