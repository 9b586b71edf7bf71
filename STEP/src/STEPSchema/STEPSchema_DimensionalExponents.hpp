#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! The powers of the seven base quantities that make up a unit.
struct STEPSchema_DimensionalExponents : STEPSchema_BaseEntity
{
    double length_exponent = 0.0;
    double mass_exponent = 0.0;
    double time_exponent = 0.0;
    double electric_current_exponent = 0.0;
    double thermodynamic_temperature_exponent = 0.0;
    double amount_of_substance_exponent = 0.0;
    double luminous_intensity_exponent = 0.0;

    STEPSCHEMA_ENTITY(DimensionalExponents, "DIMENSIONAL_EXPONENTS", "DMNEXP", (),
                      (length_exponent, mass_exponent, time_exponent, electric_current_exponent,
                       thermodynamic_temperature_exponent, amount_of_substance_exponent, luminous_intensity_exponent))
};

} // namespace orvek::internal
