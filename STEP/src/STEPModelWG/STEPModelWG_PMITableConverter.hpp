#pragma once

#include <ModelData/ModelData_PMITable.hpp>
#include <STEPModelWG/STEPModelWG_PMIContext.hpp>
#include <STEPModelWG/STEPModelWG_ProductContext.hpp>

#include <unordered_map>

namespace orvek::internal {

//! Converts the PMI of one product. The main draughting model holds the product's shape, the annotation planes and the
//! annotations that lie in no plane; each saved view is a further model that is related to it. Semantic PMI is written
//! under AP242 only.
class STEPModelWG_PMITableConverter
{
public:
    STEPModelWG_PMITableConverter(const ModelData_PMITable& table, const STEPModelWG_ProductContext& product,
                                  const STEPModelWG_PMIContext& context);

    //! The roots that the table adds to the product's file. A converter is used once.
    STEPModelWG_Entities ConvertPMIData();

private:
    using Item = boost::intrusive_ptr<STEPSchema_RepresentationItem>;
    using DraughtingModel = boost::intrusive_ptr<STEPSchema_DraughtingModel>;

    Item ConvertPMIGraphicalElement(const ModelData_PMIData& data);
    void ConvertViews();
    void ConvertSavedView(const ModelData_PMISavedView& view);
    void ConvertDefaultView();
    void AddView(const DraughtingModel& model);
    DraughtingModel CreateDraughtingModel(STEPModelWG_Items items) const;
    const DraughtingModel& FindDraughtingModel(const Item& annotation) const;
    void LinkGraphicsToShape(const ModelData_PMIData& data);

    const ModelData_PMITable myTable;
    const STEPModelWG_ProductContext& myProduct;
    const STEPModelWG_PMIContext& myContext;
    const DraughtingModel myMainModel;

    STEPModelWG_Entities myEntities;
    STEPModelWG_Items myAllAnnotations;
    std::unordered_map<ModelData_PMIGraphicalElement, Item, Base_HandleHash> myAnnotationMap;
    //! The last view that shows each annotation.
    std::unordered_map<const STEPSchema_RepresentationItem*, DraughtingModel> myViewOfAnnotation;
};

} // namespace orvek::internal
