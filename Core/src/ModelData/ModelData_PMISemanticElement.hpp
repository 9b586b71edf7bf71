#pragma once

#include <ModelData/ModelData_Iterator.hpp>
#include <ModelData/ModelData_PMISemanticAttribute.hpp>

namespace orvek {

class ModelData_PMISemanticElementComponentVisitor;

//! A dimension, a geometric tolerance or a datum, which `As<T>()` or a visitor tell apart, with its attributes.
//!
//! \code
//! ModelData_PMIDimensionComponent bore(ModelData_PMIDimensionComponent::DimensionType::Diameter);
//! bore.SetNominalValue(0.5);
//! bore.AddAttribute(ModelData_PMILengthUnitAttribute(Base_LengthUnit::Inches));
//! bore.AddAttribute(ModelData_PMIPlusMinusBoundsAttribute(-0.001, 0.002));
//! \endcode
class ORVEK_CORE_EXPORT ModelData_PMISemanticElementComponent : public ModelData_BaseObject
{
public:
    //! Requires a component that is not null.
    void AddAttribute(const ModelData_PMISemanticAttribute& attribute);
    const std::vector<ModelData_PMISemanticAttribute>& Attributes() const;

    //! Does nothing for a null component.
    void Accept(ModelData_PMISemanticElementComponentVisitor& visitor) const;

    //! Visits the attributes in order.
    void Accept(ModelData_PMISemanticAttributeVisitor& visitor) const;
};

//! A size or a distance.
class ORVEK_CORE_EXPORT ModelData_PMIDimensionComponent : public ModelData_PMISemanticElementComponent
{
public:
    enum class DimensionType
    {
        Undefined,
        CurveLength,
        Diameter,
        SphericalDiameter,
        Radius,
        SphericalRadius,
        ToroidalMinorDiameter,
        ToroidalMajorDiameter,
        ToroidalMinorRadius,
        ToroidalMajorRadius,
        ToroidalHighMajorDiameter,
        ToroidalLowMajorDiameter,
        ToroidalHighMajorRadius,
        ToroidalLowMajorRadius,
        Thickness,
        Angle,
        LinearDistance,
        CurvedDistance
    };

    ModelData_PMIDimensionComponent() = default;
    explicit ModelData_PMIDimensionComponent(DimensionType type) { SetTypeOfDimension(type); }

    static constexpr int GetTypeId() { return 130; }

    DimensionType TypeOfDimension() const;
    void SetTypeOfDimension(DimensionType type);

    //! A dimension that is given by its limits alone has no nominal value; it then reads as 0.
    bool HasNominalValue() const;
    double NominalValue() const;
    void SetNominalValue(double value);
};

//! One row of a tolerance frame. Its datums are among its attributes, in order of precedence.
class ORVEK_CORE_EXPORT ModelData_PMIGeometricToleranceComponent : public ModelData_PMISemanticElementComponent
{
public:
    enum class ToleranceType
    {
        Undefined,
        Angularity,
        CircularRunout,
        Coaxiality,
        Concentricity,
        Cylindricity,
        Flatness,
        LineProfile,
        Parallelism,
        Perpendicularity,
        Position,
        Roundness,
        Straightness,
        SurfaceProfile,
        Symmetry,
        TotalRunout
    };

    enum class ToleranceZoneFormType
    {
        Undefined,
        CylindricalOrCircular,
        Spherical,
        WithinACircle,
        BetweenTwoConcentricCircles,
        BetweenTwoEquidistantCurves,
        WithinACylinder,
        BetweenTwoCoaxialCylinders,
        BetweenTwoEquidistantSurfaces,
        NonUniform
    };

    ModelData_PMIGeometricToleranceComponent() = default;
    explicit ModelData_PMIGeometricToleranceComponent(ToleranceType type) { SetTypeOfTolerance(type); }

    static constexpr int GetTypeId() { return 131; }

    ToleranceType TypeOfTolerance() const;
    void SetTypeOfTolerance(ToleranceType type);

    ToleranceZoneFormType ToleranceZoneForm() const;
    void SetToleranceZoneForm(ToleranceZoneFormType form);

    //! The width of the tolerance zone. When there is none it reads as 0, which is also a valid width.
    bool HasMagnitude() const;
    double Magnitude() const;
    void SetMagnitude(double magnitude);
};

//! A datum feature or, with a ModelData_PMIDatumTargetAttribute, a datum target.
class ORVEK_CORE_EXPORT ModelData_PMIDatumComponent : public ModelData_PMISemanticElementComponent
{
public:
    ModelData_PMIDatumComponent() = default;
    explicit ModelData_PMIDatumComponent(const Base_UTF16String& label);

    static constexpr int GetTypeId() { return 132; }

    //! What tolerances call the datum, such as "A".
    const Base_UTF16String& Label() const;
};

//! Receives a component through the overload for its class.
class ModelData_PMISemanticElementComponentVisitor
{
public:
    virtual ~ModelData_PMISemanticElementComponentVisitor() = default;

    virtual void operator()(const ModelData_PMIDatumComponent& component) = 0;
    virtual void operator()(const ModelData_PMIGeometricToleranceComponent& component) = 0;
    virtual void operator()(const ModelData_PMIDimensionComponent& component) = 0;
};

//! What a piece of PMI means, in a form that programs can use. Several tolerances are the rows of a composite frame.
class ORVEK_CORE_EXPORT ModelData_PMISemanticElement : public ModelData_BaseObject
{
public:
    struct ORVEK_CORE_EXPORT ComponentIterator : ModelData_Iterator<ModelData_PMISemanticElementComponent>
    {
        explicit ComponentIterator(const ModelData_PMISemanticElement& element);
    };

    static constexpr int GetTypeId() { return 133; }

    //! An element that is not null although it has no components yet.
    static ModelData_PMISemanticElement Create();

    void AddComponent(const ModelData_PMISemanticElementComponent& component);
    std::size_t NumberOfComponents() const;
};

} // namespace orvek
