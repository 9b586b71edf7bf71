/*
 * Copies the defaults and overwrites each value for which the context gives a usable number. Units
 * and uncertainty are separate parts of one context, so either can be present without the other.
 */
#include <STEPModelG/STEPModelG_ContextAnalyzer.hpp>

#include <STEPG/STEPG_Helper.hpp>

#include <cmath>

namespace orvek::internal {

namespace {

void Take(double candidate, double& value)
{
    // NaN already fails the first comparison; `isfinite` is there for infinity, which would pass
    // it. A rejected candidate leaves the value found so far, not necessarily the default.
    if (candidate > 0.0 && std::isfinite(candidate))
        value = candidate;
}

void ReadUnits(const STEPSchema_GlobalUnitAssignedContext& context, STEPModelG_ContextValues& values)
{
    for (const auto& unit : context.units) {
        // A unit of another kind, such as a solid angle, passes both tests by and changes nothing.
        if (STEPSchema_Partial<STEPSchema_LengthUnit>(unit))
            Take(STEPG_Helper::UnitCoefficient(unit), values.length);
        else if (STEPSchema_Partial<STEPSchema_PlaneAngleUnit>(unit))
            Take(STEPG_Helper::UnitCoefficient(unit), values.angle);
    }
}

void ReadUncertainty(const STEPSchema_GlobalUncertaintyAssignedContext& context, STEPModelG_ContextValues& values)
{
    for (const auto& measure : context.uncertainty) {
        double uncertainty = 0.0;
        if (measure && STEPG_Helper::ConvertMeasureWithUnit(*measure, uncertainty))
            Take(uncertainty, values.uncertainty);
    }
}

} // namespace

STEPModelG_ContextValues STEPModelG_ContextAnalyzer::Get(const Context& context,
                                                         const STEPModelG_ContextValues& defaults)
{
    STEPModelG_ContextValues values = defaults;
    if (const auto* units = STEPSchema_Partial<STEPSchema_GlobalUnitAssignedContext>(context))
        ReadUnits(*units, values);
    if (const auto* uncertainty = STEPSchema_Partial<STEPSchema_GlobalUncertaintyAssignedContext>(context))
        ReadUncertainty(*uncertainty, values);
    return values;
}

} // namespace orvek::internal
