#pragma once

#include <ModelData/ModelData_PMIData.hpp>
#include <ModelData/ModelData_Part.hpp>
#include <STEPModelWG/STEPModelWG_Entities.hpp>
#include <STEPWG/STEPWG_ItemGroups.hpp>

#include <unordered_map>
#include <vector>

namespace orvek::internal {

//! A face, an edge or another item that PMI marks, and the main representation of the part that it belongs to.
struct STEPModelWG_PMIShapeItem
{
    boost::intrusive_ptr<STEPSchema_RepresentationItem> item;
    boost::intrusive_ptr<STEPSchema_Representation> representation;
};

using STEPModelWG_PMIShapeItems = std::vector<STEPModelWG_PMIShapeItem>;

//! Knows, for one transfer, the items that were written for the shapes that each piece of PMI marks. It is filled by
//! one thread and then read by any number.
class STEPModelWG_PMIContext
{
public:
    using PartItems = std::vector<STEPWG_ItemGroups<ModelData_PMIData>::Group>;

    void AddPart(const ModelData_Part& part, const boost::intrusive_ptr<STEPSchema_Representation>& representation,
                 const PartItems& items);

    //! What a product links PMI of its own table to: its own shapes, then those of the parts whose table does not hold
    //! that PMI and which therefore do not link it themselves.
    STEPModelWG_PMIShapeItems ShapeItems(const ModelData_SceneGraphElement& product,
                                         const ModelData_PMIData& data) const;

private:
    using ItemsByData = std::unordered_map<ModelData_PMIData, STEPModelWG_PMIShapeItems, Base_HandleHash>;

    std::unordered_map<ModelData_SceneGraphElement, ItemsByData, Base_HandleHash> myOwnItems;
    ItemsByData myForeignItems;
};

} // namespace orvek::internal
