#include <STEPGTopo/STEPGTopo_FaceDrivers.hpp>

#include <Algo/Algo_Shape.hpp>
#include <Algo/Algo_ShapeContents.hpp>
#include <STEPGTopo/STEPGTopo_EdgeDrivers.hpp>
#include <STEPGTopo/STEPGTopo_FaceSurfaceDriverContext.hpp>
#include <STEPGTopo/STEPGTopo_Helper.hpp>

#include <BRepBndLib.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

#include <cmath>

namespace orvek::internal {
namespace {

//! The bounds that a B-rep face can use; polygons belong to faceted models.
Base_Vector<STEPSchema_FaceBound*> CollectBounds(const Base_Vector<STEPG_Ref<STEPSchema_FaceBound>>& bounds)
{
    Base_Vector<STEPSchema_FaceBound*> kept;
    kept.reserve(bounds.size());
    for (const auto& bound : bounds) {
        if (bound &&
            (STEPSchema_As<STEPSchema_EdgeLoop>(bound->bound) || STEPSchema_As<STEPSchema_VertexLoop>(bound->bound)))
            kept.push_back(bound.get());
    }
    return kept;
}

//! A loop of so small a part of its face that the face may do without it.
constexpr double kTinyShare = 0.01;

//! The diagonal of the box around the vertices of the loop's edges.
double Extent(const STEPSchema_EdgeLoop& loop, Base_GeneratorV2& generator)
{
    Bnd_Box box;
    for (const auto& use : loop.edge_list) {
        const auto* edge = use ? STEPSchema_As<STEPSchema_EdgeCurve>(use->edge_element) : nullptr;
        if (!edge)
            continue;
        for (const auto& vertex : {edge->edge_start, edge->edge_end})
            if (const TopoDS_Shape shape = STEPGTopo_Helper::PasteShape(generator, vertex); !shape.IsNull())
                box.Add(BRep_Tool::Pnt(TopoDS::Vertex(shape)));
    }
    return box.IsVoid() ? 0.0 : std::sqrt(box.SquareExtent());
}

//! The wire of a bound whose loop failed, where only lines that miss their vertices failed in it: their chords stand
//! in for them. Null when another edge failed.
TopoDS_Shape MendBound(const STEPSchema_FaceBound& bound, Base_GDriverContext& faceContext)
{
    const auto* loop = STEPSchema_As<STEPSchema_EdgeLoop>(bound.bound);
    if (!loop || loop->edge_list.empty())
        return {};
    TopoDS_Wire wire;
    TopoDS_Builder().MakeWire(wire);
    for (const auto& use : loop->edge_list) {
        TopoDS_Shape edge = use ? STEPGTopo_Helper::PasteWithContext(faceContext, use) : TopoDS_Shape();
        const auto* curve = use ? STEPSchema_As<STEPSchema_EdgeCurve>(use->edge_element) : nullptr;
        if (edge.IsNull() && curve) {
            edge = STEPGTopo_EdgeCurveDriver::MakeChord(*curve, faceContext.Generator());
            if (!edge.IsNull() && !use->orientation)
                edge.Reverse();
        }
        if (edge.IsNull())
            return {};
        Algo_Shape::Add(wire, edge);
    }
    return bound.orientation ? TopoDS_Shape(wire) : wire.Reversed();
}

//! Whether the face keeps its place despite the failure of some of its bounds: each failed bound is mended, or is a
//! loop too small to matter beside the face's other bounds. The face keeps the bounds that converted, and gets the
//! mended ones.
bool MendBounds(const Base_Vector<STEPSchema_FaceBound*>& bounds, TopoDS_Face& face, Base_GDriverContext& faceContext)
{
    Base_GeneratorV2& generator = faceContext.Generator();
    Bnd_Box kept;
    BRepBndLib::Add(face, kept, false);
    const double extent = kept.IsVoid() ? 0.0 : std::sqrt(kept.SquareExtent());

    std::vector<TopoDS_Shape> mended;
    for (STEPSchema_FaceBound* bound : bounds) {
        if (!STEPGTopo_Helper::PasteWithContext(faceContext, bound).IsNull())
            continue;
        if (const TopoDS_Shape wire = MendBound(*bound, faceContext); !wire.IsNull()) {
            mended.push_back(wire);
            continue;
        }
        const auto* loop = STEPSchema_As<STEPSchema_EdgeLoop>(bound->bound);
        if (!loop || !(Extent(*loop, generator) < kTinyShare * extent))
            return false;
    }
    for (const TopoDS_Shape& wire : mended)
        Algo_Shape::Add(face, wire);
    return true;
}

bool IsSphereOrTorus(const Geom_Surface& surface)
{
    return surface.IsKind(STANDARD_TYPE(Geom_SphericalSurface)) || surface.IsKind(STANDARD_TYPE(Geom_ToroidalSurface));
}

} // namespace

void STEPGTopo_FaceBoundDriver::Convert(const STEPG_Ref<STEPSchema_FaceBound>& entity, STEPG_Result& result,
                                        Base_GDriverContext& context)
{
    if (!entity->bound)
        return Fail(context, entity, kInvalidData);

    const TopoDS_Shape loop = STEPGTopo_Helper::PasteWithContext(context, entity->bound);
    if (loop.IsNull())
        return Fail(context, entity, "Failed to translate bound");

    result = STEPGTopo_Helper::MakeResult(loop, entity->orientation);
}

void STEPGTopo_FaceSurfaceDriver::Convert(const STEPG_Ref<STEPSchema_FaceSurface>& entity, STEPG_Result& result,
                                          Base_GDriverContext& context)
{
    if (!entity->face_geometry)
        return Fail(context, entity, kInvalidData);

    Base_GeneratorV2& generator = context.Generator();
    const auto geometry = STEPG_Helper::PasteEntity<BaseGGeom_Surface>(generator, entity->face_geometry);
    if (!geometry)
        return Fail(context, entity, "Failed to translate surface");

    const Handle(Geom_Surface) surface = geometry->Take();
    const auto bounds = CollectBounds(entity->bounds);
    if (bounds.empty() && !IsSphereOrTorus(*surface))
        return Fail(context, entity, "Face is impossible to naturally bound");

    TopoDS_Face face = STEPGTopo_Helper::MakeFace(surface, bounds.empty(), generator, entity);
    if (face.IsNull())
        return;

    // The file's loops run as seen from the face's side, so the face must be oriented before it takes them.
    if (entity->same_sense == geometry->IsReversed())
        face.Reverse();
    STEPGTopo_FaceSurfaceDriverContext faceContext(generator, *entity, surface);
    if (!bounds.empty() && !STEPGTopo_Helper::AddAllConverted(bounds, face, faceContext) &&
        !MendBounds(bounds, face, faceContext))
        return Fail(context, entity, "Face has bad boundaries");

    result = STEPGTopo_Helper::MakeResult(face);
}

void STEPGTopo_OrientedFaceDriver::Convert(const STEPG_Ref<STEPSchema_OrientedFace>& entity, STEPG_Result& result,
                                           Base_GDriverContext& context)
{
    if (!entity->face_element)
        return Fail(context, entity, kInvalidData);

    const TopoDS_Shape face = STEPGTopo_Helper::PasteShape(context.Generator(), entity->face_element);
    if (face.IsNull())
        return Fail(context, entity, "Failed to translate face element");

    result = STEPGTopo_Helper::MakeResult(face, entity->orientation);
}

void STEPGTopo_CurveBoundedSurfaceDriver::Convert(const STEPG_Ref<STEPSchema_CurveBoundedSurface>& entity,
                                                  STEPG_Result& result, Base_GDriverContext& context)
{
    if (!entity->basis_surface)
        return Fail(context, entity, kInvalidData);

    const auto basis = STEPG_Helper::PasteEntity<BaseGGeom_Surface>(context.Generator(), entity->basis_surface);
    if (!basis)
        return Fail(context, entity, "Failed to translate basis surface");

    // No copy: the segments that are p-curves lie on the converted surface itself.
    TopoDS_Face face =
        STEPGTopo_Helper::MakeFace(basis->Surface(), entity->implicit_outer, context.Generator(), entity);
    if (face.IsNull())
        return;

    STEPGTopo_Helper::AddConverted(entity->boundaries, face, context);
    if (!Algo_ShapeContents(face).HasChildren())
        return Fail(context, entity, "Face has no boundaries");

    result = STEPGTopo_Helper::MakeResult(face);
}

} // namespace orvek::internal
