/*
 * Builds the representation context of a part and takes over its parameters.
 */
#include <STEPModelWG/STEPModelWG_PartConverterContext.hpp>

#include <STEPModelWG/STEPModelWG_Contexts.hpp>

#include <Precision.hxx>

namespace orvek::internal {

// RepresentationContext is declared before Parameters and so is initialised first, while
// `parameters` still holds its pointer; the move would leave it null.
STEPModelWG_PartConverterContext::STEPModelWG_PartConverterContext(
    const boost::intrusive_ptr<STEPSchema_GeometricRepresentationContext>& geometricContext,
    const boost::intrusive_ptr<STEPSchema_GlobalUnitAssignedContext>& unitContext, const Base_UTF16String& name,
    std::shared_ptr<const STEP_WriterParametersImpl> parameters, std::shared_ptr<Base_RWInfo> info)
    : RepresentationContext(STEPModelWG_Contexts::CreateGeometricContext(
          geometricContext, unitContext, Precision::Confusion() / parameters->UnitCoef())),
      Name(name), Parameters(std::move(parameters)), RWInfo(std::move(info))
{
}

} // namespace orvek::internal
