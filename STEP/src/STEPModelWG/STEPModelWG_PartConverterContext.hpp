#pragma once

#include <Base/Base_RWInfo.hpp>
#include <ModelData/ModelData_Appearance.hpp>
#include <ModelData/ModelData_Layer.hpp>
#include <ModelData/ModelData_PMIData.hpp>
#include <STEP/STEP_WriterParametersImpl.hpp>
#include <STEPWG/STEPWG_ItemGroups.hpp>
#include <STEPWG/STEPWG_ItemStyles.hpp>

namespace orvek::internal {

//! What the converters of one part share. While its bodies are converted, on any number of threads, they fill
//! ItemStyles, LayerItems and ShapeItems and only read the rest.
struct STEPModelWG_PartConverterContext
{
    STEPModelWG_PartConverterContext(
        const boost::intrusive_ptr<STEPSchema_GeometricRepresentationContext>& geometricContext,
        const boost::intrusive_ptr<STEPSchema_GlobalUnitAssignedContext>& unitContext, const Base_UTF16String& name,
        std::shared_ptr<const STEP_WriterParametersImpl> parameters, std::shared_ptr<Base_RWInfo> info);

    //! The context of all the part's shape representations. Its uncertainty starts at 1e-7 millimetres.
    boost::intrusive_ptr<STEPSchema_CombinedRepresentationContext> RepresentationContext;

    //! How export errors name the part.
    Base_UTF16String Name;
    std::shared_ptr<const STEP_WriterParametersImpl> Parameters;
    std::shared_ptr<Base_RWInfo> RWInfo;

    //! The part's own appearance, the surface style made from it (null without a colour), and its layers.
    ModelData_Appearance Appearance;
    boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> Style;
    std::vector<ModelData_Layer> Layers;

    STEPWG_ItemStyles ItemStyles;
    STEPWG_ItemGroups<ModelData_Layer> LayerItems;

    //! The items written for the shapes that each piece of PMI refers to.
    STEPWG_ItemGroups<ModelData_PMIData> ShapeItems;
};

} // namespace orvek::internal
