#pragma once

#include <ModelData/ModelData_PMISemanticElement.hpp>
#include <STEPSchema/STEPSchema.hpp>

namespace orvek::internal {

//! Converts a geometric tolerance with its modifiers and its datum system.
class STEPModelG_ToleranceConverter
{
public:
    //! True for the fifteen kinds of tolerance and for complex instances, false for their bare supertypes.
    static bool IsConvertible(const STEPSchema_GeometricTolerance& tolerance);

    //! `form` may be null. All values are in the unit of the magnitude, or in millimetres if there is none.
    static ModelData_PMIGeometricToleranceComponent Convert(const STEPSchema_GeometricTolerance& tolerance,
                                                            const STEPSchema_ToleranceZoneForm* form);
};

} // namespace orvek::internal
