#include <Base/Base_ReaderParametersImpl.hpp>

namespace orvek {

bool& Base_ReaderParameters::Parallel() const
{
    return myImpl->Parallel;
}

bool& Base_ReaderParameters::Repair() const
{
    return myImpl->Repair;
}

bool& Base_ReaderParameters::ReadPMI() const
{
    return myImpl->ReadPMI;
}

std::uint32_t& Base_ReaderParameters::SubshapeAttributes() const
{
    return myImpl->SubshapeAttributes;
}

bool& Base_ReaderParameters::DelayedConversion() const
{
    return myImpl->DelayedConversion;
}

bool& Base_ReaderParameters::SaveExternalReferencePaths() const
{
    return myImpl->SaveExternalReferencePaths;
}

} // namespace orvek
