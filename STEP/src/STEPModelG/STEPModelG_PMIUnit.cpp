/*
 * Picks one unit for a dimension or tolerance and rescales measures to it. The constructor settles
 * the unit's attribute and size from one measure, and Value then uses that size as the divisor for
 * every measure it is given.
 */
#include <STEPModelG/STEPModelG_PMIUnit.hpp>

#include <Base/Base_Helper.hpp>
#include <STEPG/STEPG_Helper.hpp>

#include <cmath>
#include <limits>

namespace orvek::internal {
namespace {

constexpr double kDegreeTolerance = 1e-9;

std::optional<double> UnitSize(const STEPSchema_MeasureWithUnit* measure)
{
    if (!measure || !measure->unit_component.Entity())
        return std::nullopt;
    const double size = STEPG_Helper::UnitCoefficient(measure->unit_component);
    // Zero, subnormal, infinite and NaN sizes are refused along with negative ones, so a size can
    // be divided by.
    return std::isnormal(size) && size > 0 ? std::optional(size) : std::nullopt;
}

std::optional<Base_AngleUnit> AngleUnit(double size)
{
    if (std::abs(size - 1.0) < std::numeric_limits<double>::epsilon())
        return Base_AngleUnit::Radians;
    if (std::abs(size - Base_Helper::UnitCoef(Base_AngleUnit::Degrees)) < kDegreeTolerance)
        return Base_AngleUnit::Degrees;
    return std::nullopt;
}

} // namespace

STEPModelG_PMIUnit::STEPModelG_PMIUnit(const STEPSchema_MeasureWithUnit* measure, bool isAngle)
{
    const double size = UnitSize(measure).value_or(1.0);
    if (!isAngle) {
        const auto unit = Base_Helper::UnitType(size);
        myAttribute = ModelData_PMILengthUnitAttribute(unit.value_or(Base_LengthUnit::Millimeters));
        // A length unit without a name is converted: if its size is 7, mySize stays 1 and a
        // written 2 becomes 2 * (7 / 1) = 14 millimetres.
        mySize = unit ? size : 1.0;
    } else if (const auto unit = AngleUnit(size)) {
        myAttribute = ModelData_PMIAngleUnitAttribute(*unit);
        mySize = size;
    }
}

std::optional<double> STEPModelG_PMIUnit::Value(const STEPSchema_MeasureWithUnit* measure) const
{
    const auto* real = measure ? STEPSchema_As<P21Schema_ValueEntity<double>>(measure->value_component) : nullptr;
    if (!real)
        return std::nullopt;
    // The ratio is formed first, so equal sizes give exactly 1 and leave the value unrounded.
    const double value = real->value * (UnitSize(measure).value_or(mySize) / mySize);
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace orvek::internal
