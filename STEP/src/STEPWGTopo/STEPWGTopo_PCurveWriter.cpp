/*
 * Converts an edge's curve in the parameter space of a face and hangs it on the edge's STEP
 * entity. For each edge of a wire, Write pastes the entity, has CreatePCurve map and convert the
 * 2D curve, and lets Attach wrap the 3D curve in a surface curve that lists it. The face driver
 * calls this after it has pasted the wire, and a p-curve that fails leaves the edge with the
 * geometry it had.
 */
#include <STEPWGTopo/STEPWGTopo_PCurveWriter.hpp>

#include <Algo/Algo_Curve.hpp>
#include <Algo/Algo_Limits.hpp>
#include <STEPWG/STEPWG_Helper.hpp>
#include <STEPWGGeom/STEPWGGeom_Helper.hpp>

#include <BRep_Tool.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_GTrsf2d.hxx>

#include <algorithm>

namespace orvek::internal {
namespace {

// Exact comparison is enough, since a map wrongly taken for more than the identity is merely
// applied without effect.
bool IsIdentity(const BaseGGeom_ParametricTransformer& map)
{
    return map.UScale() == 1.0 && map.VScale() == 1.0 && map.Transformation().Form() == gp_Identity;
}

// Surfaces are compared by address: two equal surfaces written as separate entities count as
// different.
bool HasPCurveOn(const STEPSchema_SurfaceCurve& curve, const STEPSchema_Surface* surface)
{
    return std::any_of(curve.associated_geometry.begin(), curve.associated_geometry.end(), [&](const auto& pcurve) {
        return STEPSchema_As<STEPSchema_Pcurve>(pcurve)->basis_surface == surface;
    });
}

} // namespace

// Face, surface and context are kept by reference and must outlive the writer.
STEPWGTopo_PCurveWriter::STEPWGTopo_PCurveWriter(const TopoDS_Face& face, const STEPWGGeom_Surface& surface,
                                                 const gp_Trsf2d& preprocessing, Base_GDriverContext& context)
    : myFace(face), mySurface(surface), myContext(context)
{
    // A location that scales also scales those parameters of the surface that are lengths.
    TopLoc_Location location;
    const Handle(Geom_Surface)& unlocated = BRep_Tool::Surface(face, location);
    // Under a scale of 2 a plane gets the factors 2 and 2, but a cylinder 1 and 2, as its U is an
    // angle.
    const gp_GTrsf2d scaling = unlocated->ParametricTransformation(location.Transformation());
    myPreprocessing.SetScales(scaling.Value(1, 1), scaling.Value(2, 2));
    myPreprocessing.SetTransformation(preprocessing);
}

void STEPWGTopo_PCurveWriter::Write(const TopoDS_Shape& wire) const
{
    if (mySurface.IgnoresPCurves())
        return;

    for (TopExp_Explorer edges(wire, TopAbs_EDGE); edges.More(); edges.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(edges.Current());
        // Internal and external edges come after TopAbs_REVERSED in the enumeration; they bound
        // nothing.
        if (edge.Orientation() > TopAbs_REVERSED)
            continue;
        // Attach changes this entity in place, so the p-curve shows up in the loop only if Paste
        // returns the entity that the loop already uses.
        const auto entity = STEPWG_Helper::Paste<STEPSchema_EdgeCurve>(myContext, edge);
        if (const auto pcurve = entity ? CreatePCurve(edge) : nullptr)
            Attach(pcurve, edge, *entity);
    }
}

boost::intrusive_ptr<STEPSchema_Pcurve> STEPWGTopo_PCurveWriter::CreatePCurve(const TopoDS_Edge& edge) const
{
    Handle(Geom2d_Curve) curve;
    try {
        double first = 0.0, last = 0.0;
        curve = BRep_Tool::CurveOnSurface(edge, myFace, first, last);
        if (!Algo_Limits::IsInRange(first) || !Algo_Limits::IsInRange(last))
            return nullptr;

        // The order matters: the first map leads to the parameters of the converted surface, and
        // the second, that of the written surface, starts from those.
        for (const auto* map : {&myPreprocessing, static_cast<const BaseGGeom_ParametricTransformer*>(&mySurface)})
            if (curve && !IsIdentity(*map))
                map->TransformPCurve(curve, first, last);
        Algo_Curve::PreprocessCurve(curve, first, last);

        // Untrimmed, it would be written as one whole turn from its origin, which the edge may cross.
        if (curve && STEPWGGeom_Helper::IsClockwiseConic(*curve))
            curve = new Geom2d_TrimmedCurve(curve, first, last);
    } catch (const Standard_Failure&) {
        // The face is complete without its p-curves.
        return nullptr;
    }

    const auto entity = STEPWG_Helper::Paste(myContext.Generator(), curve);
    if (!entity)
        return nullptr;

    // The 2D curve needs a representation of its own, because its coordinates are surface
    // parameters and not lengths in the model's context.
    auto representation = STEPSchema_DefinitionalRepresentation::Create();
    representation->items.push_back(entity);
    representation->context_of_items = STEPWG_Helper::CreateParametricContext();

    auto pcurve = STEPSchema_Pcurve::Create();
    pcurve->basis_surface = mySurface.entity;
    pcurve->reference_to_curve = representation;
    return pcurve;
}

void STEPWGTopo_PCurveWriter::Attach(const boost::intrusive_ptr<STEPSchema_Pcurve>& pcurve, const TopoDS_Edge& edge,
                                     STEPSchema_EdgeCurve& entity) const
{
    auto holder = STEPSchema_Cast<STEPSchema_SurfaceCurve>(entity.edge_geometry);
    if (!holder) {
        // Closed here means that the edge has two p-curves on this face, one for each side of the
        // seam.
        if (BRep_Tool::IsClosed(edge, myFace))
            holder = STEPSchema_SeamCurve::Create();
        else
            holder = STEPSchema_SurfaceCurve::Create();
        holder->curve_3d = entity.edge_geometry;
        holder->master_representation = STEPSchema_PreferredSurfaceCurveRepresentation::CURVE_3D;
        entity.edge_geometry = holder;
    }

    // Of two p-curves on one surface, readers give the first to the ORIENTED_EDGE that is .T.
    const bool isForward = edge.Orientation() == TopAbs_FORWARD;
    // On a seam with same_sense true, the forward pass goes to the front and the reversed one to
    // the end; with same_sense false, the reversed one comes first, whichever pass is attached
    // earlier. The first p-curve on a surface goes by orientation alone.
    const bool isFirst = HasPCurveOn(*holder, mySurface.entity.get()) ? isForward == entity.same_sense : isForward;
    auto& pcurves = holder->associated_geometry;
    pcurves.emplace(isFirst ? pcurves.begin() : pcurves.end(), pcurve);
}

} // namespace orvek::internal
