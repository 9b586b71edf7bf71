/*
 * Pairs enumerators with their words in constant tables and searches these in both directions.
 * NameOf and ValueOf scan a table from the top, so the first matching row wins, and both can run
 * at compile time. Dimension types and zone forms have lower-case words with spaces, while the
 * modifier tables have capitalized words run together; a word therefore has to be looked up in the
 * table it belongs to.
 */
#pragma once

#include <ModelData/ModelData_PMISemanticElement.hpp>
#include <STEPSchema/STEPSchema.hpp>

#include <optional>
#include <string_view>

//! The words that semantic PMI uses in a file or in the product model, for reading and writing alike.
//!
//!     ValueOf(kDimensionTypes, "diameter");            // DimensionType::Diameter
//!     NameOf(kToleranceModifiers, Modifier::FREE_STATE);   // "FreeState"
namespace orvek::internal::STEPBase_PMINames {

// One pair of a table. The name is only a view, so its text must outlive the table, as the string
// literals below do.
template <class Value>
struct Row
{
    Value value;
    std::string_view name;
};

// Value is deduced from the table and from the argument, and both must agree, so an enumerator of
// another type does not compile. The result is a view of the row's literal or of the caller's own
// fallback, and in the second case it lives no longer than the text behind that fallback.
template <class Value, std::size_t size>
constexpr std::string_view NameOf(const Row<Value> (&table)[size], Value value, std::string_view otherwise = {})
{
    for (const Row<Value>& row : table)
        if (row.value == value)
            return row.name;
    // Reached by a value that has no row, such as a modifier that kToleranceModifiers leaves out.
    // With the default fallback the result is then empty, which no row's name is, so callers can
    // test for it.
    return otherwise;
}

//! Names are compared exactly.
template <class Value, std::size_t size>
constexpr std::optional<Value> ValueOf(const Row<Value> (&table)[size], std::string_view name)
{
    // For example, "diameter" in kDimensionTypes gives DimensionType::Diameter, but "Diameter"
    // matches no row and ends in nullopt. The caller must check the result before using it.
    for (const Row<Value>& row : table)
        if (row.name == name)
            return row.value;
    return std::nullopt;
}

using DimensionType = ModelData_PMIDimensionComponent::DimensionType;
using ZoneForm = ModelData_PMIGeometricToleranceComponent::ToleranceZoneFormType;
using Modifier = STEPSchema_GeometricToleranceModifier;
using DatumModifier = STEPSchema_SimpleDatumReferenceModifier;
using DatumModifierType = STEPSchema_DatumReferenceModifierType;

//! Whether the dimension lies between two features, and so is a DIMENSIONAL_LOCATION.
constexpr bool IsLocation(DimensionType type)
{
    // Every other type gives false, Angle and Thickness included. A new type that is measured
    // between two features has to be added here as well as to kDimensionTypes.
    return type == DimensionType::LinearDistance || type == DimensionType::CurvedDistance;
}

// The spelling counts in both directions: changing a word here changes what NameOf returns and
// also stops ValueOf from finding the old word.
inline constexpr Row<DimensionType> kDimensionTypes[] = {
    {DimensionType::CurveLength, "curve length"},
    {DimensionType::Diameter, "diameter"},
    {DimensionType::SphericalDiameter, "spherical diameter"},
    {DimensionType::Radius, "radius"},
    {DimensionType::SphericalRadius, "spherical radius"},
    {DimensionType::ToroidalMinorDiameter, "toroidal minor diameter"},
    {DimensionType::ToroidalMajorDiameter, "toroidal major diameter"},
    {DimensionType::ToroidalMinorRadius, "toroidal minor radius"},
    {DimensionType::ToroidalMajorRadius, "toroidal major radius"},
    {DimensionType::ToroidalHighMajorDiameter, "toroidal high major diameter"},
    {DimensionType::ToroidalLowMajorDiameter, "toroidal low major diameter"},
    {DimensionType::ToroidalHighMajorRadius, "toroidal high major radius"},
    {DimensionType::ToroidalLowMajorRadius, "toroidal low major radius"},
    {DimensionType::Thickness, "thickness"},
    {DimensionType::Angle, "angle"},
    {DimensionType::LinearDistance, "linear distance"},
    {DimensionType::CurvedDistance, "curved distance"},
};

// Each form and each word stands in one row only, so the two searches undo each other: Spherical
// gives "spherical", and that gives Spherical again. If two rows had the same word, ValueOf would
// never return the value of the second.
inline constexpr Row<ZoneForm> kZoneForms[] = {
    {ZoneForm::CylindricalOrCircular, "cylindrical or circular"},
    {ZoneForm::Spherical, "spherical"},
    {ZoneForm::WithinACircle, "within a circle"},
    {ZoneForm::BetweenTwoConcentricCircles, "between two concentric circles"},
    {ZoneForm::BetweenTwoEquidistantCurves, "between two equidistant curves"},
    {ZoneForm::WithinACylinder, "within a cylinder"},
    {ZoneForm::BetweenTwoCoaxialCylinders, "between two coaxial cylinders"},
    {ZoneForm::BetweenTwoEquidistantSurfaces, "between two equidistant surfaces"},
    {ZoneForm::NonUniform, "non uniform"},
};

//! The product model has no words for the schema's other modifiers.
inline constexpr Row<Modifier> kToleranceModifiers[] = {
    {Modifier::ANY_CROSS_SECTION, "AnyCrossSection"},
    {Modifier::COMMON_ZONE, "CommonZone"},
    {Modifier::EACH_RADIAL_ELEMENT, "EachRadialElement"},
    {Modifier::FREE_STATE, "FreeState"},
    {Modifier::LEAST_MATERIAL_REQUIREMENT, "LeastMaterialRequirement"},
    {Modifier::LINE_ELEMENT, "LineElement"},
    {Modifier::MAJOR_DIAMETER, "MajorDiameter"},
    {Modifier::MAXIMUM_MATERIAL_REQUIREMENT, "MaximumMaterialRequirement"},
    {Modifier::MINOR_DIAMETER, "MinorDiameter"},
    {Modifier::NOT_CONVEX, "NotConvex"},
    {Modifier::PITCH_DIAMETER, "PitchDiameter"},
    {Modifier::RECIPROCITY_REQUIREMENT, "ReciprocityRequirement"},
    {Modifier::SEPARATE_REQUIREMENT, "SeparateRequirement"},
    {Modifier::STATISTICAL_TOLERANCE, "StatisticalTolerance"},
    {Modifier::TANGENT_PLANE, "TangentPlane"},
};

// Some words, such as "FreeState", are in kToleranceModifiers too, and the table that is passed
// decides which enumeration the answer comes from. Others are here alone: "Basic" gives a value
// from this table and nullopt from that one.
inline constexpr Row<DatumModifier> kDatumModifiers[] = {
    {DatumModifier::ANY_CROSS_SECTION, "AnyCrossSection"},
    {DatumModifier::ANY_LONGITUDINAL_SECTION, "AnyLongitudinalSection"},
    {DatumModifier::BASIC, "Basic"},
    {DatumModifier::CONTACTING_FEATURE, "ContactingFeature"},
    {DatumModifier::DEGREE_OF_FREEDOM_CONSTRAINT_U, "DegreeOfFreedomConstraintU"},
    {DatumModifier::DEGREE_OF_FREEDOM_CONSTRAINT_V, "DegreeOfFreedomConstraintV"},
    {DatumModifier::DEGREE_OF_FREEDOM_CONSTRAINT_W, "DegreeOfFreedomConstraintW"},
    {DatumModifier::DEGREE_OF_FREEDOM_CONSTRAINT_X, "DegreeOfFreedomConstraintX"},
    {DatumModifier::DEGREE_OF_FREEDOM_CONSTRAINT_Y, "DegreeOfFreedomConstraintY"},
    {DatumModifier::DEGREE_OF_FREEDOM_CONSTRAINT_Z, "DegreeOfFreedomConstraintZ"},
    {DatumModifier::DISTANCE_VARIABLE, "DistanceVariable"},
    {DatumModifier::FREE_STATE, "FreeState"},
    {DatumModifier::LEAST_MATERIAL_REQUIREMENT, "LeastMaterialRequirement"},
    {DatumModifier::LINE, "Line"},
    {DatumModifier::MAJOR_DIAMETER, "MajorDiameter"},
    {DatumModifier::MAXIMUM_MATERIAL_REQUIREMENT, "MaximumMaterialRequirement"},
    {DatumModifier::MINOR_DIAMETER, "MinorDiameter"},
    {DatumModifier::ORIENTATION, "Orientation"},
    {DatumModifier::PITCH_DIAMETER, "PitchDiameter"},
    {DatumModifier::PLANE, "Plane"},
    {DatumModifier::POINT, "Point"},
    {DatumModifier::TRANSLATION, "Translation"},
};

//! The modifiers of a datum reference that come with a length.
inline constexpr Row<DatumModifierType> kDatumModifierTypes[] = {
    {DatumModifierType::CIRCULAR_OR_CYLINDRICAL, "CircularOrCylindrical"},
    {DatumModifierType::DISTANCE, "Distance"},
    {DatumModifierType::PROJECTED, "Projected"},
    {DatumModifierType::SPHERICAL, "Spherical"},
};

} // namespace orvek::internal::STEPBase_PMINames
