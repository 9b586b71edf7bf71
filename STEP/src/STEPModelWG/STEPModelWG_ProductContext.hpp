#pragma once

#include <Base/Base_ProgressStatus.hpp>
#include <Base/Base_RWInfo.hpp>
#include <STEP/STEP_WriterParametersImpl.hpp>
#include <STEPModelWG/STEPModelWG_Contexts.hpp>
#include <STEPWG/STEPWG_Helper.hpp>

namespace orvek::internal {

//! What the converters of a product's properties and PMI know of the product and of the transfer.
struct STEPModelWG_ProductContext
{
    bool IsAP242() const { return parameters.SchemaVersion != STEP_WriterParameters::AP214; }

    const ModelData_SceneGraphElement& element;
    const STEPModelWG_ProductSkeleton& skeleton;
    //! The context of the product's shape representations.
    boost::intrusive_ptr<STEPSchema_RepresentationContext> representationContext;
    const STEPWG_Helper::UnitsPack& units;
    const STEP_WriterParametersImpl& parameters;
    const Base_ProgressStatus& status;
    Base_RWInfo& info;
};

} // namespace orvek::internal
