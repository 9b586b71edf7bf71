/*
 * Gives the mesh providers what they share: the scale they keep, the lookup of an item's own
 * colour, and error records tied to the item that they concern.
 */
#include <STEPModelG/STEPModelG_PolyRepresentationProvider.hpp>

#include <STEPG/STEPG_Helper.hpp>

namespace orvek::internal {

STEPModelG_PolyRepresentationProvider::STEPModelG_PolyRepresentationProvider(
    const ModelData_ModelImpl& model, std::shared_ptr<const STEPModelG_StructuredModel> structuredModel,
    std::shared_ptr<const STEP_ReaderParametersImpl> parameters, double scale,
    std::shared_ptr<const Base_ErrorSaver> errorSaver)
    : STEPModelG_BaseRepresentationProvider(model, std::move(structuredModel), std::move(parameters)), myScale(scale),
      myErrorSaver(std::move(errorSaver))
{
}

ModelData_Appearance
STEPModelG_PolyRepresentationProvider::AppearanceOf(const STEPSchema_RepresentationItem& item) const
{
    // A styled item alone is not enough: when no colour can be converted from it, the appearance
    // is null as well.
    const STEPSchema_StyledItem* styled = myStructuredModel->StyledItem(item);
    ModelData_Color color;
    return styled && STEPG_Helper::FindAndConvertColor(*styled, color) ? myAppearances->Insert(color)
                                                                       : ModelData_Appearance();
}

void STEPModelG_PolyRepresentationProvider::ReportError(const STEPSchema_RepresentationItem& item,
                                                        const char* text) const
{
    // The text is passed twice, with the item's name in between, so a record names both the item
    // and the failure.
    if (myErrorSaver)
        myErrorSaver->SaveError(STEPSchema_Cast<STEPSchema_RepresentationItem>(item), text, item.name, text);
}

} // namespace orvek::internal
