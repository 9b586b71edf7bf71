/*
 * Holds the option values that all copies of one STEP_WriterParameters share.
 */
#pragma once

#include <Base/Base_WriterParametersImpl.hpp>
#include <STEP/STEP_WriterParameters.hpp>

namespace orvek::internal {

//! The values behind STEP_WriterParameters.
struct STEP_WriterParametersImpl : Base_WriterParametersImpl
{
    STEP_WriterParametersImpl();

    // Has no initializer, like the two flags at the end: the constructor must set these three, and
    // does so from Base_Settings.
    STEP_WriterParameters::VersionType Version;
    STEP_WriterParameters::SchemaType SchemaVersion = STEP_WriterParameters::AP242;
    STEP_WriterParameters::BRepRepresentationType PreferredBRepRepresentationType = STEP_WriterParameters::Auto;
    STEP_WriterParameters::ExternalReferencesModeType ExternalReferencesMode = STEP_WriterParameters::SingleFile;
    bool WriteRecommendedPracticeDescriptions;
    bool WritePCurves;
};

} // namespace orvek::internal
