#pragma once

#include <Base/Base_GeneratorV2.hpp>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

namespace orvek::internal {

//! With this context a face pastes its wires.
struct STEPWGTopo_FaceDriverContext final : Base_GDriverContext
{
    STEPWGTopo_FaceDriverContext(Base_GeneratorV2& generator, const TopoDS_Face& face)
        : Base_GDriverContext(generator), face(face)
    {
    }

    const TopoDS_Face& face;
};

struct STEPWGTopo_WireOrder
{
    //! The forward and reversed edges of a wire, each starting where the one before ends, as far as the wire allows.
    //! Where the wire meets a vertex more than once, as at a seam, the p-curves on `face` (which may be null) decide.
    static std::vector<TopoDS_Edge> Edges(const TopoDS_Wire& wire, const TopoDS_Face& face);
};

} // namespace orvek::internal
