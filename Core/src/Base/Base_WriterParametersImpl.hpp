#pragma once

#include <Base/Base_Helper.hpp>
#include <Base/Base_WriterParameters.hpp>

namespace orvek::internal {

//! The values behind Base_WriterParameters, which documents them.
struct ORVEK_CORE_EXPORT Base_WriterParametersImpl
{
    virtual ~Base_WriterParametersImpl() = default;

    bool Parallel = true;
    bool WritePMI = true;
    Base_LengthUnit LengthUnit = Base_LengthUnit::Millimeters;
    bool WriteBRepRepresentation = true;
    bool WritePolyRepresentation = true;
    std::shared_ptr<ModelData_RepresentationSelector> RepresentationSelector;

    //! Millimetres per length unit of the file.
    double UnitCoef() const { return Base_Helper::UnitCoef(LengthUnit); }

    //! Radians per angle unit of the file.
    double AngleCoef() const { return 1.0; }
};

} // namespace orvek::internal
