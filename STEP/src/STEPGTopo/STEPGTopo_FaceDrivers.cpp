#include <STEPGTopo/STEPGTopo_FaceDrivers.hpp>

#include <Algo/Algo_ShapeContents.hpp>
#include <STEPGTopo/STEPGTopo_FaceSurfaceDriverContext.hpp>
#include <STEPGTopo/STEPGTopo_Helper.hpp>

#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>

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
    if (!bounds.empty() && !STEPGTopo_Helper::AddAllConverted(bounds, face, faceContext))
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
