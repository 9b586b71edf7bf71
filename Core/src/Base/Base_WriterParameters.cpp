#include <Base/Base_WriterParametersImpl.hpp>

namespace orvek {

bool& Base_WriterParameters::Parallel() const
{
    return myImpl->Parallel;
}

bool& Base_WriterParameters::WritePMI() const
{
    return myImpl->WritePMI;
}

Base_LengthUnit& Base_WriterParameters::LengthUnit() const
{
    return myImpl->LengthUnit;
}

bool& Base_WriterParameters::WriteBRepRepresentation() const
{
    return myImpl->WriteBRepRepresentation;
}

bool& Base_WriterParameters::WritePolyRepresentation() const
{
    return myImpl->WritePolyRepresentation;
}

std::shared_ptr<ModelData_RepresentationSelector>& Base_WriterParameters::RepresentationSelector() const
{
    return myImpl->RepresentationSelector;
}

} // namespace orvek
