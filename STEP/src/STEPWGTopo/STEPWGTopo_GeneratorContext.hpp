#pragma once

#include <Base/Base_GeneratorV2.hpp>
#include <ModelData/ModelData_BRepRepresentation.hpp>
#include <STEPModelWG/STEPModelWG_PartConverterContext.hpp>

namespace orvek::internal {

//! Where the shapes of one body find their attributes, and where they leave them.
struct STEPWGTopo_GeneratorContext : Base_GeneratorContext
{
    //! Null for a generator that was not made for a body.
    static const STEPWGTopo_GeneratorContext* Of(const Base_GeneratorV2& generator)
    {
        return static_cast<const STEPWGTopo_GeneratorContext*>(generator.Context().get());
    }

    ModelData_BRepRepresentation Representation;
    TopoDS_Shape BodyShape;

    //! The body's position in the representation.
    std::size_t BodyIndex = 0;
    std::shared_ptr<STEPModelWG_PartConverterContext> PartContext;
};

} // namespace orvek::internal
