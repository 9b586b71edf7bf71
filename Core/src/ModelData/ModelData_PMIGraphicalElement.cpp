/*
 * Holds what the drawing of an annotation consists of: a list of components and the plane they lie
 * in. Each handle class with contents has a storage struct here, tagged with the class's type id
 * through ModelData_PMIImpl. That tag lets Accept find out what a component is when only the base
 * handle is known, and pass it to the matching visitor overload. EnsureImpl and ReadImpl have to
 * be given the struct that belongs to the handle's own class.
 */
#include <ModelData/ModelData_PMIGraphicalElement.hpp>

#include <ModelData/ModelData_PMIImpl.hpp>

namespace orvek {
namespace {

using namespace internal;

struct PlaneImpl : ModelData_PMIImpl<ModelData_PMIPlane>
{
    ModelData_Plane plane;
};

struct OutlinedImpl : ModelData_PMIImpl<ModelData_PMIOutlinedComponent>
{
    ModelData_PMIOutline outline;
};

struct TextImpl : ModelData_PMIImpl<ModelData_PMITextComponent>
{
    Base_UTF16String text;
    ModelData_PMIOutline outline;
};

struct TriangulatedImpl : ModelData_PMIImpl<ModelData_PMITriangulatedComponent>
{
    ModelData_IndexedTriangleSet triangles;
};

struct ElementImpl : ModelData_PMIImpl<ModelData_PMIGraphicalElement>
{
    // In the order of adding, and free of null handles because AddComponent is the only code here
    // that fills it.
    std::vector<ModelData_PMIGraphicalElementComponent> components;
    // Null until SetPlane is called; 2D outlines among the components need it to be placed in
    // space.
    ModelData_PMIPlane plane;
};

} // namespace

ModelData_PMIPlane::ModelData_PMIPlane(const ModelData_Plane& plane, const Base_UTF16String& name)
{
    EnsureImpl<PlaneImpl>().plane = plane;
    SetName(name);
}

const ModelData_Plane& ModelData_PMIPlane::Plane() const
{
    return ReadImpl<PlaneImpl>().plane;
}

void ModelData_PMIGraphicalElementComponent::Accept(ModelData_PMIGraphicalElementComponentVisitor& visitor) const
{
    // A component class missing from this list would be passed over without an error, so a new
    // class needs an entry here as well as a visitor overload.
    VisitAs<ModelData_PMIOutlinedComponent, ModelData_PMITextComponent, ModelData_PMITriangulatedComponent>(*this,
                                                                                                            visitor);
}

ModelData_PMIOutlinedComponent::ModelData_PMIOutlinedComponent(const ModelData_PMIOutline& outline)
{
    EnsureImpl<OutlinedImpl>().outline = outline;
}

const ModelData_PMIOutline& ModelData_PMIOutlinedComponent::Outline() const
{
    return ReadImpl<OutlinedImpl>().outline;
}

ModelData_PMITextComponent::ModelData_PMITextComponent(const Base_UTF16String& text,
                                                       const ModelData_PMIOutline& outline)
{
    auto& component = EnsureImpl<TextImpl>();
    component.text = text;
    component.outline = outline;
}

const Base_UTF16String& ModelData_PMITextComponent::Text() const
{
    return ReadImpl<TextImpl>().text;
}

const ModelData_PMIOutline& ModelData_PMITextComponent::Outline() const
{
    return ReadImpl<TextImpl>().outline;
}

ModelData_PMITriangulatedComponent::ModelData_PMITriangulatedComponent(const ModelData_IndexedTriangleSet& triangles)
{
    EnsureImpl<TriangulatedImpl>().triangles = triangles;
}

const ModelData_IndexedTriangleSet& ModelData_PMITriangulatedComponent::TriangleSet() const
{
    return ReadImpl<TriangulatedImpl>().triangles;
}

ModelData_PMIGraphicalElement::ComponentIterator::ComponentIterator(const ModelData_PMIGraphicalElement& element)
    : ModelData_Iterator(element.ReadImpl<ElementImpl>().components)
{
}

ModelData_PMIGraphicalElement ModelData_PMIGraphicalElement::Create()
{
    // The object exists from the start, so data given this element is no longer IsEmpty, although
    // NumberOfComponents is 0.
    return FromImpl<ModelData_PMIGraphicalElement>(std::make_shared<ElementImpl>());
}

void ModelData_PMIGraphicalElement::AddComponent(const ModelData_PMIGraphicalElementComponent& component)
{
    // The same component added twice is listed twice.
    AppendUnlessNull(EnsureImpl<ElementImpl>().components, component);
}

std::size_t ModelData_PMIGraphicalElement::NumberOfComponents() const
{
    return ReadImpl<ElementImpl>().components.size();
}

const ModelData_PMIPlane& ModelData_PMIGraphicalElement::Plane() const
{
    return ReadImpl<ElementImpl>().plane;
}

void ModelData_PMIGraphicalElement::SetPlane(const ModelData_PMIPlane& plane)
{
    EnsureImpl<ElementImpl>().plane = plane;
}

} // namespace orvek
