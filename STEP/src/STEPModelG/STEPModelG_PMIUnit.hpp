#pragma once

#include <ModelData/ModelData_PMISemanticAttribute.hpp>
#include <STEPSchema/STEPSchema.hpp>

namespace orvek::internal {

//! The one unit that all values of a dimension or a tolerance are expressed in. A file gives each value its own.
class STEPModelG_PMIUnit
{
public:
    //! The unit of a measure, which may be null. Millimetres or radians stand in for a unit that the model has no name
    //! for.
    STEPModelG_PMIUnit(const STEPSchema_MeasureWithUnit* measure, bool isAngle);

    //! The attribute that names the unit. Null for radians that only stand in.
    const ModelData_PMISemanticAttribute& Attribute() const { return myAttribute; }

    //! The measure's value in this unit: exactly as written when it has this unit, or none. Nothing for a measure that
    //! is null or holds no number.
    std::optional<double> Value(const STEPSchema_MeasureWithUnit* measure) const;

private:
    ModelData_PMISemanticAttribute myAttribute;
    //! In millimetres or radians, rounded as the file has it.
    double mySize = 1.0;
};

} // namespace orvek::internal
