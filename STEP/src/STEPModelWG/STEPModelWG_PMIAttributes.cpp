/*
 * Settles the unit for the values of one component and then writes measures in it. The constructor
 * makes the choice once, from the attributes or else from the product, and the other methods only
 * apply it, so all measures of a component share one unit entity.
 */
#include <STEPModelWG/STEPModelWG_PMIAttributes.hpp>

namespace orvek::internal::STEPModelWG {

MeasureUnits::MeasureUnits(const AttributeAnalyzer& attributes, bool areAngles,
                           const STEPModelWG_ProductContext& product)
    : myAreAngles(areAngles), myUnit(product.units.length)
{
    if (areAngles) {
        const auto unit = attributes.First<ModelData_PMIAngleUnitAttribute>();
        myUnit = STEPWG_Helper::CreatePlaneAngleUnit(unit.IsNull() ? Base_AngleUnit::Radians : unit.Unit());
        return;
    }

    // A value with a unit keeps both, as the designer stated them. One without is in millimetres.
    const auto unit = attributes.First<ModelData_PMILengthUnitAttribute>();
    // Only a value without a unit is rescaled, to the product's unit: with a coefficient of 25.4,
    // 50.8 is written as 2.0. A stated unit equal to the product's reuses that entity, and another
    // one gets its own; in both cases the size stays 1.0 and the number is kept.
    if (unit.IsNull())
        myUnitSize = product.parameters.UnitCoef();
    else if (unit.Unit() != product.parameters.LengthUnit)
        myUnit = STEPWG_Helper::CreateLengthUnit(unit.Unit());
}

void MeasureUnits::SetMeasure(STEPSchema_MeasureWithUnit& measure, double value) const
{
    if (myAreAngles)
        measure.value_component = CreateValue<STEPSchema_PlaneAngleMeasureEntity>(value);
    else
        measure.value_component = CreateValue<STEPSchema_LengthMeasureEntity>(value / myUnitSize);
    measure.unit_component = myUnit;
}

boost::intrusive_ptr<STEPSchema_MeasureWithUnit> MeasureUnits::CreateEmptyMeasure() const
{
    if (myAreAngles)
        return STEPSchema_PlaneAngleMeasureWithUnit::Create();
    return STEPSchema_LengthMeasureWithUnit::Create();
}

boost::intrusive_ptr<STEPSchema_LengthMeasureWithUnit> MeasureUnits::CreateLength(double value) const
{
    auto measure = STEPSchema_LengthMeasureWithUnit::Create();
    SetMeasure(*measure, value);
    return measure;
}

} // namespace orvek::internal::STEPModelWG
