#pragma once

#include <Base/Base_GeneratorV2.hpp>
#include <ModelData/ModelData_BRepRepresentation.hpp>
#include <ModelData/ModelData_PMIData.hpp>
#include <STEP/STEP_WriterParametersImpl.hpp>
#include <STEPWG/STEPWG_ItemGroups.hpp>
#include <STEPWG/STEPWG_ItemStyles.hpp>

namespace orvek::internal {

//! Where the shapes of one body find their attributes, and where they leave them.
struct STEPWGTopo_GeneratorContext : Base_GeneratorContext
{
    //! Null for a generator that was not made for a body.
    static const STEPWGTopo_GeneratorContext* Of(const Base_GeneratorV2& generator)
    {
        return generator.ContextAs<STEPWGTopo_GeneratorContext>();
    }

    ModelData_BRepRepresentation Representation;
    TopoDS_Shape BodyShape;

    //! The body's position in the representation.
    std::size_t BodyIndex = 0;

    //! What the body takes from its part: they do not change while the part's bodies are converted.
    std::shared_ptr<const STEP_WriterParametersImpl> Parameters;
    ModelData_Appearance PartAppearance;
    //! The surface style made from PartAppearance; null when that has no colour.
    boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> PartStyle;
    std::vector<ModelData_Layer> PartLayers;

    //! The part's records, which the bodies of the part fill from any number of threads.
    std::shared_ptr<STEPWG_ItemStyles> ItemStyles;
    std::shared_ptr<STEPWG_ItemGroups<ModelData_Layer>> LayerItems;
    //! The items written for the shapes that each piece of PMI refers to.
    std::shared_ptr<STEPWG_ItemGroups<ModelData_PMIData>> ShapeItems;
};

} // namespace orvek::internal
