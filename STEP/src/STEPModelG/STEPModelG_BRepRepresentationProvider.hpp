#pragma once

#include <ModelData/ModelData_BRepRepresentationImpl.hpp>
#include <STEPModelG/STEPModelG_BaseRepresentationProvider.hpp>

namespace orvek {
class Base_ProgressScope;
}

namespace orvek::internal {

struct STEPBase_TransferContext;
struct STEPG_GeneratorBuilder;
class STEPModelG_PMIContext;

//! Converts and repairs the bodies of a part when they are first needed, and gives their sub-shapes their attributes.
//! Each body has a generator of its own, so bodies share no shapes. They are added in order, however they were made.
class STEPModelG_BRepRepresentationProvider final : public STEPModelG_BaseRepresentationProvider,
                                                    public ModelData_BRepRepresentationImpl::Provider
{
public:
    STEPModelG_BRepRepresentationProvider(const ModelData_ModelImpl& model,
                                          std::shared_ptr<const STEPModelG_StructuredModel> structuredModel,
                                          std::shared_ptr<const STEP_ReaderParametersImpl> parameters,
                                          std::shared_ptr<const STEPBase_TransferContext> transferContext);

    //! Appends an item, with the builder that has its units and its tolerance.
    void AddBody(boost::intrusive_ptr<STEPSchema_RepresentationItem> item,
                 std::shared_ptr<const STEPG_GeneratorBuilder> builder);

    //! Without a context, sub-shapes are linked to no PMI.
    void SetPMIContext(std::shared_ptr<const STEPModelG_PMIContext> context) { myPMIContext = std::move(context); }

    using ModelData_BRepRepresentationImpl::Provider::Feed;
    void Feed(ModelData_BRepRepresentation& representation, Base_ProgressStatus& status) const override;

private:
    struct BodyResult;

    BodyResult ConvertItem(std::size_t index, Base_ProgressScope& progress) const;
    void Repair(std::size_t index, BodyResult& body, Base_ProgressScope& progress) const;
    void SaveFaultyFaces(const std::vector<BodyResult>& bodies) const;
    void ConvertAttributes(const BodyResult& body, ModelData_BRepRepresentation& representation) const;

    std::shared_ptr<const STEPBase_TransferContext> myTransferContext;
    std::shared_ptr<const STEPModelG_PMIContext> myPMIContext;
    //! One per item.
    std::vector<std::shared_ptr<const STEPG_GeneratorBuilder>> myBuilders;
};

} // namespace orvek::internal
