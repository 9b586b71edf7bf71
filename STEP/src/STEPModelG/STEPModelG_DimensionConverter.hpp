#pragma once

#include <ModelData/ModelData_PMISemanticElement.hpp>
#include <STEPSchema/STEPSchema.hpp>

namespace orvek::internal {

//! Converts a dimension with its value, limits, qualifiers, notes and plus-minus tolerances.
class STEPModelG_DimensionConverter
{
public:
    using Tolerances = Base_Vector<const STEPSchema_PlusMinusTolerance*>;

    //! Null when the dimension has no representation. All values are in the unit of the nominal value or, if there is
    //! none, of the first limit or bound.
    static ModelData_PMIDimensionComponent Convert(const STEPSchema_DimensionalCharacteristicRepresentation& dimension,
                                                   const Tolerances& tolerances);
};

} // namespace orvek::internal
