#pragma once

#include <ModelData/ModelData_BaseObject.hpp>
#include <ModelData/ModelData_Color.hpp>

namespace orvek {

//! How an element, a shape or a mesh looks. A null appearance says nothing, so that the enclosing object's holds.
//!
//! The objects of a model that was read share one appearance per colour, so Set recolours all of them. To recolour
//! one object, give it a new appearance.
class ORVEK_CORE_EXPORT ModelData_Appearance : public ModelData_BaseObject
{
public:
    ModelData_Appearance() = default;
    explicit ModelData_Appearance(const ModelData_Color& color);

    static constexpr int GetTypeId() { return 1; }

    void Set(const ModelData_Color& color);

    //! False, with `color` unchanged, for a null appearance.
    bool ToColor(ModelData_Color& color) const;
};

} // namespace orvek
