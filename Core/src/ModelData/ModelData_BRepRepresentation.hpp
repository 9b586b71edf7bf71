#pragma once

#include <ModelData/ModelData_Appearance.hpp>
#include <ModelData/ModelData_Body.hpp>
#include <ModelData/ModelData_Iterator.hpp>
#include <ModelData/ModelData_Layer.hpp>

namespace orvek {

class ModelData_PMIData;

//! The exact geometry of a part: its bodies, and the names, appearances, layers and PMI of their shapes.
//!
//! \code
//! ModelData_BRepRepresentation brep(BRepPrimAPI_MakeBox(10, 20, 30).Shape());
//! const TopExp_Explorer face(brep.Get().Element(0), TopAbs_FACE);
//! brep.SetAppearance(face.Current(), ModelData_Appearance(ModelData_Color(1, 0, 0)));
//! \endcode
//!
//! Attributes belong to a body or to any shape within one, whatever its orientation. A body that was unwrapped from
//! a compound has the attributes of that compound, unless it has its own.
class ORVEK_CORE_EXPORT ModelData_BRepRepresentation : public ModelData_BaseObject
{
public:
    //! Adds bodies and attributes when they are first needed. It is fed once, on the thread that asks first while any
    //! others wait, and then released. It must use the representation on that thread only.
    class Provider
    {
    public:
        virtual ~Provider() = default;
        virtual void Feed(ModelData_BRepRepresentation& representation) const = 0;
    };

    //! The layers that a shape is on.
    class ORVEK_CORE_EXPORT LayerIterator : public ModelData_Iterator<ModelData_Layer>
    {
    public:
        LayerIterator(const TopoDS_Shape& shape, const ModelData_BRepRepresentation& representation);
    };

    //! The PMI that refers to a shape.
    class ORVEK_CORE_EXPORT PMIDataIterator : public ModelData_Iterator<ModelData_PMIData>
    {
    public:
        PMIDataIterator(const TopoDS_Shape& shape, const ModelData_BRepRepresentation& representation);
    };

    ModelData_BRepRepresentation() = default;
    explicit ModelData_BRepRepresentation(const TopoDS_Shape& shape);

    static constexpr int GetTypeId() { return 9; }

    //! Appends the bodies of a shape (see ModelData_Body::FromShape) and returns the shape.
    ModelData_Shape Add(const TopoDS_Shape& shape);
    void AddProvider(std::shared_ptr<Provider> provider);

    const ModelData_BodyList& Get() const;

    using ModelData_BaseObject::Name;
    using ModelData_BaseObject::SetName;

    //! Empty when the shape has no name.
    const Base_UTF16String& Name(const TopoDS_Shape& shape) const;

    //! An empty name never replaces the one that the shape has.
    void SetName(const TopoDS_Shape& shape, const Base_UTF16String& name);

    //! The shape's own appearance; null when it has none.
    ModelData_Appearance Appearance(const TopoDS_Shape& shape) const;
    void SetAppearance(const TopoDS_Shape& shape, const ModelData_Appearance& appearance);

    //! These two do nothing for a null handle, or one that the shape has already.
    void AddToLayer(const TopoDS_Shape& shape, const ModelData_Layer& layer);
    void AddPMIData(const TopoDS_Shape& shape, const ModelData_PMIData& data);
};

} // namespace orvek
