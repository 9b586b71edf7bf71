#include <ModelData/ModelData_PMISemanticElement.hpp>

#include <ModelData/ModelData_PMIImpl.hpp>

#include <optional>

namespace orvek {
namespace {

using namespace internal;

struct ComponentImpl : ModelData_BaseObjectImpl
{
    using ModelData_BaseObjectImpl::ModelData_BaseObjectImpl;

    std::vector<ModelData_PMISemanticAttribute> attributes;
};

struct DimensionImpl : ModelData_PMIImpl<ModelData_PMIDimensionComponent, ComponentImpl>
{
    ModelData_PMIDimensionComponent::DimensionType type{};
    std::optional<double> nominalValue;
};

struct ToleranceImpl : ModelData_PMIImpl<ModelData_PMIGeometricToleranceComponent, ComponentImpl>
{
    ModelData_PMIGeometricToleranceComponent::ToleranceType type{};
    ModelData_PMIGeometricToleranceComponent::ToleranceZoneFormType zoneForm{};
    std::optional<double> magnitude;
};

struct DatumImpl : ModelData_PMIImpl<ModelData_PMIDatumComponent, ComponentImpl>
{
    Base_UTF16String label;
};

struct ElementImpl : ModelData_PMIImpl<ModelData_PMISemanticElement>
{
    std::vector<ModelData_PMISemanticElementComponent> components;
};

} // namespace

void ModelData_PMISemanticElementComponent::AddAttribute(const ModelData_PMISemanticAttribute& attribute)
{
    AppendUnlessNull(WriteImpl<ComponentImpl>().attributes, attribute);
}

const std::vector<ModelData_PMISemanticAttribute>& ModelData_PMISemanticElementComponent::Attributes() const
{
    return ReadImpl<ComponentImpl>().attributes;
}

void ModelData_PMISemanticElementComponent::Accept(ModelData_PMISemanticElementComponentVisitor& visitor) const
{
    VisitAs<ModelData_PMIDimensionComponent, ModelData_PMIGeometricToleranceComponent, ModelData_PMIDatumComponent>(
        *this, visitor);
}

void ModelData_PMISemanticElementComponent::Accept(ModelData_PMISemanticAttributeVisitor& visitor) const
{
    for (const auto& attribute : Attributes())
        attribute.Accept(visitor);
}

ModelData_PMIDimensionComponent::DimensionType ModelData_PMIDimensionComponent::TypeOfDimension() const
{
    return ReadImpl<DimensionImpl>().type;
}

void ModelData_PMIDimensionComponent::SetTypeOfDimension(DimensionType type)
{
    EnsureImpl<DimensionImpl>().type = type;
}

bool ModelData_PMIDimensionComponent::HasNominalValue() const
{
    return ReadImpl<DimensionImpl>().nominalValue.has_value();
}

double ModelData_PMIDimensionComponent::NominalValue() const
{
    return ReadImpl<DimensionImpl>().nominalValue.value_or(0.0);
}

void ModelData_PMIDimensionComponent::SetNominalValue(double value)
{
    EnsureImpl<DimensionImpl>().nominalValue = value;
}

ModelData_PMIGeometricToleranceComponent::ToleranceType
ModelData_PMIGeometricToleranceComponent::TypeOfTolerance() const
{
    return ReadImpl<ToleranceImpl>().type;
}

void ModelData_PMIGeometricToleranceComponent::SetTypeOfTolerance(ToleranceType type)
{
    EnsureImpl<ToleranceImpl>().type = type;
}

ModelData_PMIGeometricToleranceComponent::ToleranceZoneFormType
ModelData_PMIGeometricToleranceComponent::ToleranceZoneForm() const
{
    return ReadImpl<ToleranceImpl>().zoneForm;
}

void ModelData_PMIGeometricToleranceComponent::SetToleranceZoneForm(ToleranceZoneFormType form)
{
    EnsureImpl<ToleranceImpl>().zoneForm = form;
}

bool ModelData_PMIGeometricToleranceComponent::HasMagnitude() const
{
    return ReadImpl<ToleranceImpl>().magnitude.has_value();
}

double ModelData_PMIGeometricToleranceComponent::Magnitude() const
{
    return ReadImpl<ToleranceImpl>().magnitude.value_or(0.0);
}

void ModelData_PMIGeometricToleranceComponent::SetMagnitude(double magnitude)
{
    EnsureImpl<ToleranceImpl>().magnitude = magnitude;
}

ModelData_PMIDatumComponent::ModelData_PMIDatumComponent(const Base_UTF16String& label)
{
    EnsureImpl<DatumImpl>().label = label;
}

const Base_UTF16String& ModelData_PMIDatumComponent::Label() const
{
    return ReadImpl<DatumImpl>().label;
}

ModelData_PMISemanticElement::ComponentIterator::ComponentIterator(const ModelData_PMISemanticElement& element)
    : ModelData_Iterator(element.ReadImpl<ElementImpl>().components)
{
}

ModelData_PMISemanticElement ModelData_PMISemanticElement::Create()
{
    return FromImpl<ModelData_PMISemanticElement>(std::make_shared<ElementImpl>());
}

void ModelData_PMISemanticElement::AddComponent(const ModelData_PMISemanticElementComponent& component)
{
    AppendUnlessNull(EnsureImpl<ElementImpl>().components, component);
}

std::size_t ModelData_PMISemanticElement::NumberOfComponents() const
{
    return ReadImpl<ElementImpl>().components.size();
}

} // namespace orvek
