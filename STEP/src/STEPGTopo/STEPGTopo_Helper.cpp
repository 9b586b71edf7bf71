#include <STEPGTopo/STEPGTopo_Helper.hpp>

#include <Algo/Algo_Edge.hpp>
#include <BaseGGeom/BaseGGeom_Curve.hpp>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRep_Builder.hxx>
#include <Geom_BoundedSurface.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Precision.hxx>

namespace orvek::internal {
namespace {

//! Null for a surface without an end, whose face could be neither measured nor meshed.
TopoDS_Face MakeNaturalFace(const Handle(Geom_Surface) & surface)
{
    double u1, u2, v1, v2;
    surface->Bounds(u1, u2, v1, v2);
    if (Precision::IsInfinite(u2 - u1) || Precision::IsInfinite(v2 - v1))
        return {};
    const BRepBuilderAPI_MakeFace maker(surface, Precision::Confusion());
    return maker.IsDone() ? maker.Face() : TopoDS_Face();
}

} // namespace

TopoDS_Shape STEPGTopo_Helper::PasteWithContext(Base_GDriverContext& context, const Base_GeneratorV2::Entity& entity)
{
    STEPG_Result result;
    Base_Binder* binder = nullptr;
    context.Generator().Paste(entity, result, binder, context);
    const auto* shape = dynamic_cast<const TopoDS_HShape*>(result.get());
    return shape ? shape->Shape() : TopoDS_Shape();
}

TopoDS_Shape STEPGTopo_Helper::PasteShape(Base_GeneratorV2& generator, const Base_GeneratorV2::Entity& entity)
{
    Base_GDriverContext context(generator);
    return PasteWithContext(context, entity);
}

STEPG_Result STEPGTopo_Helper::MakeResult(const TopoDS_Shape& shape, bool orientation)
{
    return new TopoDS_HShape(orientation ? shape : shape.Reversed());
}

TopoDS_Shape STEPGTopo_Helper::ShapeFromResult(const STEPG_Result& result)
{
    if (const auto* shape = dynamic_cast<const TopoDS_HShape*>(result.get()))
        return shape->Shape();
    if (const auto* surface = dynamic_cast<const BaseGGeom_Surface*>(result.get()))
        return MakeNaturalFace(surface->Surface());
    if (const auto* point = dynamic_cast<const Geom_CartesianPoint*>(result.get()))
        return BRepBuilderAPI_MakeVertex(point->Pnt()).Shape();

    TopoDS_Edge edge;
    if (const auto* curve = dynamic_cast<const BaseGGeom_Curve*>(result.get()))
        Algo_Edge::MakeEdge(curve->Take(), edge);
    return edge;
}

TopoDS_Edge STEPGTopo_Helper::MakePointEdge(const TopoDS_Shape& vertex)
{
    const BRep_Builder builder;
    TopoDS_Edge edge;
    builder.MakeEdge(edge);
    Algo_Shape::Add(edge, vertex.Oriented(TopAbs_FORWARD));
    Algo_Shape::Add(edge, vertex.Oriented(TopAbs_REVERSED));
    builder.Degenerated(edge, true);
    return edge;
}

TopoDS_Face STEPGTopo_Helper::MakeFace(const Handle(Geom_Surface) & surface, bool natural, Base_GeneratorV2& generator,
                                       const Base_GeneratorV2::Entity& entity)
{
    TopoDS_Face face;
    if (!natural || !CanBoundNaturally(surface)) {
        BRep_Builder().MakeFace(face, surface, Precision::Confusion());
        if (face.IsNull())
            Fail(generator, entity, "Failed to create non-naturally bounded face");
        return face;
    }

    face = MakeNaturalFace(surface);
    if (face.IsNull())
        Fail(generator, entity, "Failed to create naturally bounded face");
    else
        generator.AddMessage(entity, Message_Info, Base_GeneratorV2::tr("Natural bound added").Get());
    return face;
}

bool STEPGTopo_Helper::CanBoundNaturally(const Handle(Geom_Surface) & surface)
{
    if (const auto offset = Handle(Geom_OffsetSurface)::DownCast(surface))
        return CanBoundNaturally(offset->BasisSurface());
    return surface->IsKind(STANDARD_TYPE(Geom_BoundedSurface)) ||
           surface->IsInstance(STANDARD_TYPE(Geom_SphericalSurface)) ||
           surface->IsInstance(STANDARD_TYPE(Geom_ToroidalSurface));
}

} // namespace orvek::internal
