#pragma once

#include <ModelData/ModelData_Assembly.hpp>
#include <ModelG/ModelG_WriterHelper.hpp>
#include <STEPModelWG/STEPModelWG_ConversionResult.hpp>
#include <STEPModelWG/STEPModelWG_PMIContext.hpp>
#include <STEPModelWG/STEPModelWG_ProductContext.hpp>

#include <unordered_map>

namespace orvek::internal {

//! Turns the elements of one product model into entities. MapParts converts all parts first, in parallel when that is
//! allowed; STEPModelWG_ProductStructureVisitorWithConverter then asks for one element after the other.
class STEPModelWG_ProductStructureConverter
{
public:
    using Product = std::shared_ptr<STEPModelWG_ProductConversionResult>;

    //! What cannot be written is recorded in `info`.
    STEPModelWG_ProductStructureConverter(std::shared_ptr<const STEP_WriterParametersImpl> parameters,
                                          std::shared_ptr<Base_RWInfo> info, const Base_ProgressStatus& status);

    const STEPModelWG_Contexts& Contexts() const { return myContexts; }
    bool WasCanceled() const { return myStatus.WasCanceled(); }

    //! False when the transfer was cancelled.
    bool MapParts(const ModelG_WriterHelper::PartList& parts);

    //! The result of MapParts for one of its parts.
    Product Map(const ModelData_Part& part) const { return myPartResults.at(part); }

    //! A product whose representation holds only the default placement so far. Its file, if it gets one, is named after
    //! `defaultName` when the assembly has no name.
    Product Map(const ModelData_Assembly& assembly, const Base_UTF16String& defaultName) const;

    STEPModelWG_InstanceConversionResult Map(const ModelData_Instance& instance);

private:
    //! A product as far as it depends on no other.
    struct ProductShape
    {
        STEPModelWG_ProductSkeleton skeleton;
        boost::intrusive_ptr<STEPSchema_RepresentationContext> context;
        //! Representation relationships, styles and layers.
        STEPModelWG_Entities entities;
        STEPModelWG_PMIContext::PartItems pmiItems;
    };

    ProductShape MapPart(const ModelData_Part& part, const Base_UTF16String& path,
                         const Base_ProgressStatus& status) const;
    Product CreateProduct(const ModelData_SceneGraphElement& element, const ProductShape& shape,
                          const Base_UTF16String& defaultName) const;
    STEPModelWG_Entities DescribeProduct(const ModelData_SceneGraphElement& element, const ProductShape& shape) const;
    boost::intrusive_ptr<STEPSchema_Axis2Placement3d> CreatePlacement(const ModelData_Instance& instance) const;

    const std::shared_ptr<const STEP_WriterParametersImpl> myParameters;
    const std::shared_ptr<Base_RWInfo> myInfo;
    const Base_ProgressStatus myStatus;
    const STEPModelWG_Contexts myContexts;
    const STEPWG_Helper::UnitsPack myUnits;
    STEPModelWG_PMIContext myPMIContext;
    std::unordered_map<ModelData_Part, Product, Base_HandleHash> myPartResults;
    std::size_t myInstanceCounter = 0;
};

} // namespace orvek::internal
