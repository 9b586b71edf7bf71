#pragma once

#include <ModelData/ModelData_IndexedTriangleSet.hpp>
#include <ModelData/ModelData_PMIOutline.hpp>
#include <ModelData/ModelData_Plane.hpp>

namespace orvek {

class ModelData_PMIGraphicalElementComponentVisitor;

//! A named plane that annotations are drawn in.
class ORVEK_CORE_EXPORT ModelData_PMIPlane : public ModelData_BaseObject
{
public:
    ModelData_PMIPlane() = default;
    explicit ModelData_PMIPlane(const ModelData_Plane& plane, const Base_UTF16String& name = {});

    static constexpr int GetTypeId() { return 120; }

    //! The XY plane for a null handle.
    const ModelData_Plane& Plane() const;
};

//! A piece of a drawn annotation: one of the three classes below, which `As<T>()` or a visitor tell apart.
class ORVEK_CORE_EXPORT ModelData_PMIGraphicalElementComponent : public ModelData_BaseObject
{
public:
    //! Does nothing for a null component.
    void Accept(ModelData_PMIGraphicalElementComponentVisitor& visitor) const;
};

//! Lines: frames, leaders, and symbols or text drawn as strokes.
class ORVEK_CORE_EXPORT ModelData_PMIOutlinedComponent : public ModelData_PMIGraphicalElementComponent
{
public:
    ModelData_PMIOutlinedComponent() = default;
    explicit ModelData_PMIOutlinedComponent(const ModelData_PMIOutline& outline);

    static constexpr int GetTypeId() { return 121; }

    const ModelData_PMIOutline& Outline() const;
};

//! A text, and the lines that draw it if they are known.
class ORVEK_CORE_EXPORT ModelData_PMITextComponent : public ModelData_PMIGraphicalElementComponent
{
public:
    ModelData_PMITextComponent() = default;
    explicit ModelData_PMITextComponent(const Base_UTF16String& text, const ModelData_PMIOutline& outline = {});

    static constexpr int GetTypeId() { return 122; }

    const Base_UTF16String& Text() const;

    //! May be null.
    const ModelData_PMIOutline& Outline() const;
};

//! Filled areas, such as arrowheads and glyphs.
class ORVEK_CORE_EXPORT ModelData_PMITriangulatedComponent : public ModelData_PMIGraphicalElementComponent
{
public:
    ModelData_PMITriangulatedComponent() = default;
    explicit ModelData_PMITriangulatedComponent(const ModelData_IndexedTriangleSet& triangles);

    static constexpr int GetTypeId() { return 123; }

    const ModelData_IndexedTriangleSet& TriangleSet() const;
};

//! Receives a component through the overload for its class.
class ModelData_PMIGraphicalElementComponentVisitor
{
public:
    virtual ~ModelData_PMIGraphicalElementComponentVisitor() = default;

    virtual void operator()(const ModelData_PMITriangulatedComponent& component) = 0;
    virtual void operator()(const ModelData_PMITextComponent& component) = 0;
    virtual void operator()(const ModelData_PMIOutlinedComponent& component) = 0;
};

//! A visitor that passes over the components it has no override for.
class ModelData_PMIGraphicalElementComponentVoidVisitor : public ModelData_PMIGraphicalElementComponentVisitor
{
public:
    void operator()(const ModelData_PMITriangulatedComponent&) override {}
    void operator()(const ModelData_PMITextComponent&) override {}
    void operator()(const ModelData_PMIOutlinedComponent&) override {}
};

//! How a piece of PMI is drawn.
//!
//! \code
//! ModelData_PMIGraphicalElement element;
//! element.AddComponent(ModelData_PMIOutlinedComponent(ModelData_PMIPolyOutline(lines)));
//! element.SetPlane(plane);
//! data.SetGraphicalElement(element);
//! \endcode
class ORVEK_CORE_EXPORT ModelData_PMIGraphicalElement : public ModelData_BaseObject
{
public:
    struct ORVEK_CORE_EXPORT ComponentIterator : ModelData_Iterator<ModelData_PMIGraphicalElementComponent>
    {
        explicit ComponentIterator(const ModelData_PMIGraphicalElement& element);
    };

    static constexpr int GetTypeId() { return 124; }

    //! An element that is not null although it has no contents yet.
    static ModelData_PMIGraphicalElement Create();

    void AddComponent(const ModelData_PMIGraphicalElementComponent& component);
    std::size_t NumberOfComponents() const;

    //! May be null.
    const ModelData_PMIPlane& Plane() const;
    void SetPlane(const ModelData_PMIPlane& plane);
};

} // namespace orvek
