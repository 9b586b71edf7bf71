#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A tolerance class of ISO 286, such as H7.
struct STEPSchema_LimitsAndFits : STEPSchema_BaseEntity
{
    Base_String form_variance;
    Base_String zone_variance;
    Base_String grade;
    Base_String source;

    STEPSCHEMA_ENTITY(LimitsAndFits, "LIMITS_AND_FITS", "LMANFT", (), (form_variance, zone_variance, grade, source))
};

} // namespace orvek::internal
