#pragma once

#include <ModelData/ModelData_SceneGraphElement.hpp>

#include <gp_Trsf.hxx>

namespace orvek {

//! One use of a part or an assembly, with its placement in the assembly that holds the instance.
class ORVEK_CORE_EXPORT ModelData_Instance : public ModelData_SceneGraphElement
{
public:
    ModelData_Instance() = default;

    //! `reference` may be null, to be set later.
    explicit ModelData_Instance(const ModelData_SceneGraphElement& reference, const Base_UTF16String& name = {});

    static constexpr int GetTypeId() { return 7; }

    //! The part or assembly that is used; null when there is none.
    const ModelData_SceneGraphElement& Reference() const;

    //! Throws std::invalid_argument for another instance.
    void SetReference(const ModelData_SceneGraphElement& reference);

    //! True once a transformation has been set.
    bool HasTransformation() const;

    //! From the coordinates of the reference to those of the assembly, in millimetres. The identity by default.
    const gp_Trsf& Transformation() const;
    void SetTransformation(const gp_Trsf& transformation);
};

} // namespace orvek
