#pragma once

#include <STEPModelWG/STEPModelWG_PMIAttributes.hpp>

namespace orvek::internal {

//! Converts the values, notes and tolerances of one dimension.
class STEPModelWG_PMIDimensionValues
{
public:
    STEPModelWG_PMIDimensionValues(const ModelData_PMIDimensionComponent& component,
                                   const STEPModelWG_ProductContext& product);

    //! The items of the dimension's representation: the nominal value, the limits and the notes, where it has them.
    STEPModelWG_Items ConvertItems() const;

    //! A PLUS_MINUS_TOLERANCE each for the bounds and for the tolerance class.
    STEPModelWG_Entities ConvertPlusMinus(const STEPSchema_DimensionalCharacteristic& dimension) const;

private:
    void ConvertNominalValue(STEPModelWG_Items& items) const;
    void ConvertRange(STEPModelWG_Items& items) const;
    void ConvertNotes(STEPModelWG_Items& items) const;
    void AddValue(std::string_view name, double value, STEPModelWG_Items& items) const;
    boost::intrusive_ptr<STEPSchema_MeasureWithUnit> CreateBound(double value) const;

    const ModelData_PMIDimensionComponent myComponent;
    const STEPModelWG::AttributeAnalyzer myAttributes;
    const STEPModelWG::MeasureUnits myUnits;
};

} // namespace orvek::internal
