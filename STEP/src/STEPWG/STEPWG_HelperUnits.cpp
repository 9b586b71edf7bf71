/*
 * Builds the units of a written file from a length or angle enumerator. Metric lengths and the
 * radian become SI units, and the others become conversion-based units that state their size as a
 * measure in millimetres or radians. Both kinds are complex instances that join a unit class to
 * its definition. UnitsPack derives area and volume from the given length unit and adds the
 * second.
 */
#include <STEPWG/STEPWG_Helper.hpp>

#include <Base/Base_Helper.hpp>

namespace orvek::internal {
namespace {

using NamedUnit = boost::intrusive_ptr<STEPSchema_NamedUnit>;

NamedUnit CreateMetre(std::optional<STEPSchema_SiPrefix> prefix)
{
    return STEPWG_Helper::CreateSIUnit<STEPSchema_LengthUnit>(STEPSchema_SiUnitName::METRE, prefix);
}

// Puts the size into a measure on the base unit, then joins that definition to Kind. For INCH with
// a factor of 25.4 the measure reads 25.4 in millimetres, and the length exponent is 1.
template <class Kind, class MeasureWithUnit, class Measure>
NamedUnit CreateConversionBasedUnit(const char* name, double factor, const NamedUnit& base, double lengthExponent)
{
    auto conversion = STEPSchema_ConversionBasedUnit::Create();
    conversion->name = name;
    conversion->conversion_factor = STEPWG_Helper::CreateMeasure<MeasureWithUnit, Measure>(factor, base);

    auto unit = STEPSchema_CombinedNamedUnit::Create();
    // CreateSIUnit leaves the dimensions unset; here they are given, with 1 for a length and 0 for
    // an angle.
    unit->dimensions = STEPSchema_DimensionalExponents::Create();
    unit->dimensions->length_exponent = lengthExponent;
    unit->parts = {Kind::Create(), conversion};
    return unit;
}

} // namespace

// Area and volume refer to the same length entity, with exponents 2 and 3. The initialisers read
// the parameter, not the member, so they do not depend on the order of the fields.
STEPWG_Helper::UnitsPack::UnitsPack(const NamedUnit& lengthUnit)
    : length(lengthUnit), area(CreateDerivedUnit(lengthUnit, 2.0)), volume(CreateDerivedUnit(lengthUnit, 3.0)),
      time(CreateSIUnit<STEPSchema_TimeUnit>(STEPSchema_SiUnitName::SECOND))
{
}

boost::intrusive_ptr<STEPSchema_DerivedUnit> STEPWG_Helper::CreateDerivedUnit(const NamedUnit& unit, double exponent)
{
    auto element = STEPSchema_DerivedUnitElement::Create();
    element->unit = unit;
    element->exponent = exponent;

    auto derived = STEPSchema_DerivedUnit::Create();
    derived->elements.push_back(element);
    return derived;
}

NamedUnit STEPWG_Helper::CreateLengthUnit(Base_LengthUnit unit)
{
    const double size = Base_Helper::UnitCoef(unit);
    switch (unit) {
    case Base_LengthUnit::Micrometers:
        return CreateMetre(STEPSchema_SiPrefix::MICRO);
    case Base_LengthUnit::Millimeters:
        return CreateMetre(STEPSchema_SiPrefix::MILLI);
    case Base_LengthUnit::Centimeters:
        return CreateMetre(STEPSchema_SiPrefix::CENTI);
    case Base_LengthUnit::Decimeters:
        return CreateMetre(STEPSchema_SiPrefix::DECI);
    case Base_LengthUnit::Meters:
        // The metre is the SI base, so it goes without a prefix.
        return CreateMetre(std::nullopt);
    case Base_LengthUnit::Kilometers:
        return CreateMetre(STEPSchema_SiPrefix::KILO);
    case Base_LengthUnit::Mils:
        return CreateConversionBasedLengthUnit("MIL", size);
    case Base_LengthUnit::Inches:
        return CreateConversionBasedLengthUnit("INCH", size);
    case Base_LengthUnit::Feet:
        return CreateConversionBasedLengthUnit("FEET", size);
    case Base_LengthUnit::Yards:
        return CreateConversionBasedLengthUnit("YARD", size);
    case Base_LengthUnit::Miles:
        return CreateConversionBasedLengthUnit("MILE", size);
    }
    // Reached only by a value outside the cases above; its size still goes into the conversion
    // factor.
    return CreateConversionBasedLengthUnit("", size);
}

NamedUnit STEPWG_Helper::CreatePlaneAngleUnit(Base_AngleUnit unit)
{
    if (unit == Base_AngleUnit::Radians)
        return STEPWG_Helper::CreateSIPlaneAngleUnit();
    // The coefficient is the unit's size in radians, about 0.01745 for a degree.
    return CreateConversionBasedAngleUnit("DEGREE", Base_Helper::UnitCoef(unit));
}

NamedUnit STEPWG_Helper::CreateSIPlaneAngleUnit()
{
    return CreateSIUnit<STEPSchema_PlaneAngleUnit>(STEPSchema_SiUnitName::RADIAN);
}

NamedUnit STEPWG_Helper::CreateConversionBasedLengthUnit(const char* name, double millimetres)
{
    // ISO 10303-41 wants a LENGTH_UNIT in a length measure, and a plain SI_UNIT is none.
    return CreateConversionBasedUnit<STEPSchema_LengthUnit, STEPSchema_LengthMeasureWithUnit,
                                     STEPSchema_LengthMeasureEntity>(name, millimetres,
                                                                     CreateMetre(STEPSchema_SiPrefix::MILLI), 1.0);
}

NamedUnit STEPWG_Helper::CreateConversionBasedAngleUnit(const char* name, double radians)
{
    return CreateConversionBasedUnit<STEPSchema_PlaneAngleUnit, STEPSchema_PlaneAngleMeasureWithUnit,
                                     STEPSchema_PlaneAngleMeasureEntity>(name, radians,
                                                                         STEPWG_Helper::CreateSIPlaneAngleUnit(), 0.0);
}

} // namespace orvek::internal
