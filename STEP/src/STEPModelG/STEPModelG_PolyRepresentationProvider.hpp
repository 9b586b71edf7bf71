#pragma once

#include <Base/Base_ErrorSaver.hpp>
#include <ModelData/ModelData_PolyRepresentationImpl.hpp>
#include <STEPModelG/STEPModelG_BaseRepresentationProvider.hpp>

namespace orvek::internal {

//! What the providers of faceted and of tessellated meshes have in common.
class STEPModelG_PolyRepresentationProvider : public STEPModelG_BaseRepresentationProvider,
                                              public ModelData_PolyRepresentationImpl::Provider
{
public:
    //! `scale` turns the items' lengths into millimetres. Without an error saver, failures leave no record.
    STEPModelG_PolyRepresentationProvider(const ModelData_ModelImpl& model,
                                          std::shared_ptr<const STEPModelG_StructuredModel> structuredModel,
                                          std::shared_ptr<const STEP_ReaderParametersImpl> parameters, double scale,
                                          std::shared_ptr<const Base_ErrorSaver> errorSaver);

protected:
    //! The colour of the item's own styled item; null when it has none.
    ModelData_Appearance AppearanceOf(const STEPSchema_RepresentationItem& item) const;

    void ReportError(const STEPSchema_RepresentationItem& item, const char* text) const;

    double myScale;

private:
    std::shared_ptr<const Base_ErrorSaver> myErrorSaver;
};

} // namespace orvek::internal
