/*
 * Fills a new set of writer options, partly from Base_Settings and partly from fixed values, and
 * gives typed access to it. The settings are read once, on construction, so a later change of a
 * setting reaches only parameters made afterwards. The accessors are const and still return
 * mutable references, because it is the handle that is const and not the values it points to.
 */
#include <STEP/STEP_WriterParametersImpl.hpp>

#include <Base/Base_Settings.hpp>
#include <STEP/STEP_Settings.hpp>

namespace orvek {

internal::STEP_WriterParametersImpl::STEP_WriterParametersImpl()
{
    const Base_Settings& settings = Base_Settings::Default();
    Version = static_cast<STEP_WriterParameters::VersionType>(
        settings.IntValue(STEP_Settings::kWriterVersion, STEP_WriterParameters::V2));
    WriteRecommendedPracticeDescriptions = settings.BoolValue(STEP_Settings::kWriteRecommendedPractices, true);
    WritePCurves = settings.BoolValue(STEP_Settings::kWritePCurves, false);
    WritePolyRepresentation = false;
}

STEP_WriterParameters::STEP_WriterParameters()
    : Base_WriterParameters(Base_MakeShared<internal::STEP_WriterParametersImpl>())
{
}

STEP_WriterParameters::BRepRepresentationType& STEP_WriterParameters::PreferredBRepRepresentationType() const
{
    return Impl()->PreferredBRepRepresentationType;
}

STEP_WriterParameters::ExternalReferencesModeType& STEP_WriterParameters::ExternalReferencesMode() const
{
    return Impl()->ExternalReferencesMode;
}

STEP_WriterParameters::VersionType& STEP_WriterParameters::Version() const
{
    return Impl()->Version;
}

bool& STEP_WriterParameters::WritePCurves() const
{
    return Impl()->WritePCurves;
}

STEP_WriterParameters::SchemaType& STEP_WriterParameters::SchemaVersion() const
{
    return Impl()->SchemaVersion;
}

std::shared_ptr<internal::STEP_WriterParametersImpl> STEP_WriterParameters::Impl() const
{
    // The constructor gives the base a STEP_WriterParametersImpl, which is what makes this
    // unchecked cast valid.
    return std::static_pointer_cast<internal::STEP_WriterParametersImpl>(Base_WriterParameters::Impl());
}

} // namespace orvek
