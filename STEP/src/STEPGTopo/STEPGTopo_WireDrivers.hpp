#pragma once

#include <STEPG/STEPG_Driver.hpp>

#include <TopoDS_HShape.hxx>

#include <utility>
#include <vector>

// Wires, wireframes and geometric sets. All but a path are built from the members that convert.

namespace orvek::internal {

//! Also the driver of EDGE_LOOP. The edges keep the file's order.
struct STEPGTopo_PathDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_Path>& entity, STEPG_Result& result, Base_GDriverContext& context);
};

//! Gives an ordered, connected wire.
struct STEPGTopo_CompositeCurveDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_CompositeCurve>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

//! Gives an edge, or a wire when the parent is itself a composite curve.
struct STEPGTopo_CompositeCurveSegmentDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_CompositeCurveSegment>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

struct STEPGTopo_ConnectedEdgeSetDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_ConnectedEdgeSet>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

struct STEPGTopo_EdgeBasedWireframeModelDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_EdgeBasedWireframeModel>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

//! The result of a geometric set. Its curves, points and surfaces keep their geometry as their own results, since
//! other entities may share it, so the shape made of each member is known only here.
class STEPGTopo_GeometricSetShape final : public TopoDS_HShape
{
public:
    //! The members that converted, in the set's order, each with its shape.
    using Members = std::vector<std::pair<const STEPSchema_RepresentationItem*, TopoDS_Shape>>;

    STEPGTopo_GeometricSetShape(const TopoDS_Shape& shape, Members members)
        : TopoDS_HShape(shape), myMembers(std::move(members))
    {
    }

    const Members& MemberShapes() const { return myMembers; }

private:
    Members myMembers;
};

//! Points, bounded curves and bounded surfaces become vertices, edges and faces, in a STEPGTopo_GeometricSetShape.
struct STEPGTopo_GeometricSetDriver
{
    static void Convert(const STEPG_Ref<STEPSchema_GeometricSet>& entity, STEPG_Result& result,
                        Base_GDriverContext& context);
};

} // namespace orvek::internal
