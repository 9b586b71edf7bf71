#pragma once

#include <Base/Base_Units.hpp>
#include <ModelData/ModelData_BaseObject.hpp>

#include <cstdint>

namespace orvek {

class ModelData_PMISemanticAttributeVisitor;

//! A detail of a dimension, a geometric tolerance or a datum: one of the classes below, which `As<T>()` or a visitor
//! tell apart. Each is made by its constructor, or from a null handle by its first setter.
//!
//! All values of one component are in the unit that its unit attribute names; without one they are millimetres or
//! radians. A value that was never set reads as 0.
class ORVEK_CORE_EXPORT ModelData_PMISemanticAttribute : public ModelData_BaseObject
{
public:
    //! Does nothing for a null attribute.
    void Accept(ModelData_PMISemanticAttributeVisitor& visitor) const;
};

//! The unit of a component's lengths.
class ORVEK_CORE_EXPORT ModelData_PMILengthUnitAttribute : public ModelData_PMISemanticAttribute
{
public:
    ModelData_PMILengthUnitAttribute() = default;
    explicit ModelData_PMILengthUnitAttribute(Base_LengthUnit unit) { SetUnit(unit); }

    static constexpr int GetTypeId() { return 140; }

    Base_LengthUnit Unit() const;
    void SetUnit(Base_LengthUnit unit);
};

//! The unit of a component's angles.
class ORVEK_CORE_EXPORT ModelData_PMIAngleUnitAttribute : public ModelData_PMISemanticAttribute
{
public:
    ModelData_PMIAngleUnitAttribute() = default;
    explicit ModelData_PMIAngleUnitAttribute(Base_AngleUnit unit) { SetUnit(unit); }

    static constexpr int GetTypeId() { return 141; }

    Base_AngleUnit Unit() const;
    void SetUnit(Base_AngleUnit unit);
};

//! The smallest and the largest value that a dimension may have, as in 9.9 to 10.1.
class ORVEK_CORE_EXPORT ModelData_PMIRangeAttribute : public ModelData_PMISemanticAttribute
{
public:
    ModelData_PMIRangeAttribute() = default;
    ModelData_PMIRangeAttribute(double lower, double upper);

    static constexpr int GetTypeId() { return 142; }

    bool HasLowerLimit() const;
    double LowerLimit() const;
    void SetLowerLimit(double limit);

    bool HasUpperLimit() const;
    double UpperLimit() const;
    void SetUpperLimit(double limit);
};

//! How far a dimension may depart from its nominal value, with signs, as in -0.1 to +0.2.
class ORVEK_CORE_EXPORT ModelData_PMIPlusMinusBoundsAttribute : public ModelData_PMISemanticAttribute
{
public:
    ModelData_PMIPlusMinusBoundsAttribute() = default;
    ModelData_PMIPlusMinusBoundsAttribute(double lower, double upper);

    static constexpr int GetTypeId() { return 143; }

    bool HasLowerBound() const;
    double LowerBound() const;
    void SetLowerBound(double bound);

    bool HasUpperBound() const;
    double UpperBound() const;
    void SetUpperBound(double bound);
};

//! A dimension's tolerance by ISO 286, such as the value "H7" of the type "tolerance class".
class ORVEK_CORE_EXPORT ModelData_PMILimitsAndFitsAttribute : public ModelData_PMISemanticAttribute
{
public:
    ModelData_PMILimitsAndFitsAttribute() = default;
    explicit ModelData_PMILimitsAndFitsAttribute(const Base_UTF16String& value) { SetValue(value); }

    static constexpr int GetTypeId() { return 144; }

    const Base_UTF16String& Value() const;
    void SetValue(const Base_UTF16String& value);

    const Base_UTF16String& Type() const;
    void SetType(const Base_UTF16String& type);
};

//! What a dimension's value stands for, such as "maximum" or "basic".
class ORVEK_CORE_EXPORT ModelData_PMIQualifierAttribute : public ModelData_PMISemanticAttribute
{
public:
    ModelData_PMIQualifierAttribute() = default;
    explicit ModelData_PMIQualifierAttribute(const Base_UTF16String& qualifier);

    static constexpr int GetTypeId() { return 145; }

    const Base_UTF16String& Qualifier() const;
};

//! A note on a dimension, such as "theoretical", or a modifier of a tolerance or a datum reference, such as
//! "MaximumMaterialRequirement".
class ORVEK_CORE_EXPORT ModelData_PMIModifierAttribute : public ModelData_PMISemanticAttribute
{
public:
    ModelData_PMIModifierAttribute() = default;
    explicit ModelData_PMIModifierAttribute(const Base_UTF16String& modifier) { SetModifier(modifier); }

    static constexpr int GetTypeId() { return 146; }

    const Base_UTF16String& Modifier() const;
    void SetModifier(const Base_UTF16String& modifier);
};

//! A modifier of a datum reference that has a length, such as "Distance".
class ORVEK_CORE_EXPORT ModelData_PMIModifierWithValueAttribute : public ModelData_PMISemanticAttribute
{
public:
    ModelData_PMIModifierWithValueAttribute() = default;
    ModelData_PMIModifierWithValueAttribute(const Base_UTF16String& modifier, double value);

    static constexpr int GetTypeId() { return 147; }

    const Base_UTF16String& Modifier() const;
    void SetModifier(const Base_UTF16String& modifier);

    double Value() const;
    void SetValue(double value);
};

//! The size that a tolerance may not exceed, whatever its material condition adds to it.
class ORVEK_CORE_EXPORT ModelData_PMIMaximumValueAttribute : public ModelData_PMISemanticAttribute
{
public:
    ModelData_PMIMaximumValueAttribute() = default;
    explicit ModelData_PMIMaximumValueAttribute(double value) { SetMaxValue(value); }

    static constexpr int GetTypeId() { return 148; }

    double MaxValue() const;
    void SetMaxValue(double value);
};

//! The offset of a tolerance zone that is unequally disposed about the true profile.
class ORVEK_CORE_EXPORT ModelData_PMIDisplacementAttribute : public ModelData_PMISemanticAttribute
{
public:
    ModelData_PMIDisplacementAttribute() = default;
    explicit ModelData_PMIDisplacementAttribute(double displacement) { SetDisplacement(displacement); }

    static constexpr int GetTypeId() { return 149; }

    double Displacement() const;
    void SetDisplacement(double displacement);
};

//! A tolerance's reference to the datum with a given label. Precedence 1 is the primary datum.
class ORVEK_CORE_EXPORT ModelData_PMIDatumRefAttribute : public ModelData_PMISemanticAttribute
{
public:
    ModelData_PMIDatumRefAttribute() = default;
    ModelData_PMIDatumRefAttribute(int precedence, const Base_UTF16String& targetLabel);

    static constexpr int GetTypeId() { return 150; }

    int Precedence() const;
    void SetPrecedence(int precedence);

    const Base_UTF16String& TargetLabel() const;
    void SetTargetLabel(const Base_UTF16String& label);
};

//! One compartment of a tolerance frame's datum system. It names one datum, or several for a common datum such as A-B.
//! A compartment must not come to contain itself. An index out of range throws std::out_of_range.
class ORVEK_CORE_EXPORT ModelData_PMIDatumRefCompartmentAttribute : public ModelData_PMISemanticAttribute
{
public:
    static constexpr int GetTypeId() { return 151; }

    //! A compartment that is not null although it has no contents yet.
    static ModelData_PMIDatumRefCompartmentAttribute Create();

    //! A reference is a ModelData_PMIDatumRefAttribute or a nested compartment.
    void AddReference(const ModelData_PMISemanticAttribute& reference);
    std::size_t NumberOfReferences() const;
    const ModelData_PMISemanticAttribute& Reference(std::size_t index) const;

    //! A modifier is a ModelData_PMIModifierAttribute or a ModelData_PMIModifierWithValueAttribute.
    void AddModifierAttribute(const ModelData_PMISemanticAttribute& modifier);
    std::size_t NumberOfModifierAttributes() const;
    const ModelData_PMISemanticAttribute& ModifierAttribute(std::size_t index) const;
};

//! Makes a datum component stand for one target of its datum: index 2 of datum A is the target A2. The description
//! tells its shape, such as "point" or "circle".
class ORVEK_CORE_EXPORT ModelData_PMIDatumTargetAttribute : public ModelData_PMISemanticAttribute
{
public:
    ModelData_PMIDatumTargetAttribute() = default;
    ModelData_PMIDatumTargetAttribute(std::uint64_t index, const Base_UTF16String& description);

    static constexpr int GetTypeId() { return 152; }

    std::uint64_t Index() const;
    void SetIndex(std::uint64_t index);

    const Base_UTF16String& Description() const;
    void SetDescription(const Base_UTF16String& description);
};

//! Receives an attribute through the overload for its class. The contents of a compartment are not visited.
class ModelData_PMISemanticAttributeVisitor
{
public:
    virtual ~ModelData_PMISemanticAttributeVisitor() = default;

    virtual void operator()(const ModelData_PMIAngleUnitAttribute& attribute) = 0;
    virtual void operator()(const ModelData_PMIDatumRefAttribute& attribute) = 0;
    virtual void operator()(const ModelData_PMIDatumRefCompartmentAttribute& attribute) = 0;
    virtual void operator()(const ModelData_PMIDatumTargetAttribute& attribute) = 0;
    virtual void operator()(const ModelData_PMIDisplacementAttribute& attribute) = 0;
    virtual void operator()(const ModelData_PMILengthUnitAttribute& attribute) = 0;
    virtual void operator()(const ModelData_PMILimitsAndFitsAttribute& attribute) = 0;
    virtual void operator()(const ModelData_PMIMaximumValueAttribute& attribute) = 0;
    virtual void operator()(const ModelData_PMIModifierAttribute& attribute) = 0;
    virtual void operator()(const ModelData_PMIModifierWithValueAttribute& attribute) = 0;
    virtual void operator()(const ModelData_PMIPlusMinusBoundsAttribute& attribute) = 0;
    virtual void operator()(const ModelData_PMIQualifierAttribute& attribute) = 0;
    virtual void operator()(const ModelData_PMIRangeAttribute& attribute) = 0;
};

} // namespace orvek
