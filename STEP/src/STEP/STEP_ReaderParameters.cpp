/*
 * Keeps the STEP options in one shared implementation object, which the base handle owns and the
 * accessors reach through Impl().
 */
#include <STEP/STEP_ReaderParametersImpl.hpp>

#include <Base/Base_Settings.hpp>
#include <STEP/STEP_Settings.hpp>

namespace orvek {

// The setting is read once, at construction, so changing it later does not affect existing
// parameters.
internal::STEP_ReaderParametersImpl::STEP_ReaderParametersImpl()
    : Version(static_cast<STEP_ReaderParameters::VersionType>(
          Base_Settings::Default().IntValue(STEP_Settings::kReaderVersion, STEP_ReaderParameters::V2)))
{
}

STEP_ReaderParameters::STEP_ReaderParameters()
    : Base_ReaderParameters(Base_MakeShared<internal::STEP_ReaderParametersImpl>())
{
}

STEP_ReaderParameters::BRepRepresentationType& STEP_ReaderParameters::PreferredBRepRepresentationType() const
{
    return Impl()->PreferredBRepRepresentationType;
}

STEP_ReaderParameters::VersionType& STEP_ReaderParameters::Version() const
{
    return Impl()->Version;
}

std::shared_ptr<internal::STEP_ReaderParametersImpl> STEP_ReaderParameters::Impl() const
{
    // The cast is unchecked and relies on the constructor having given the base a
    // STEP_ReaderParametersImpl.
    return std::static_pointer_cast<internal::STEP_ReaderParametersImpl>(Base_ReaderParameters::Impl());
}

} // namespace orvek
