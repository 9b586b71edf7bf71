#pragma once

#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Trsf2d.hxx>

namespace orvek::internal {

//! ISO 10303-511 lets an ADVANCED_FACE lie only on an elementary, B-spline or swept surface, sweep only lines, conics,
//! polylines and B-spline curves, and bound itself only by those and by surface curves. Trimmed and offset geometry,
//! which Open CASCADE models are full of, becomes its equivalent among these here: a trim gives way to its basis, since
//! the face's bounds and the edge's vertices trim it already, wherever a reader can tell the piece by them; an offset
//! becomes the elementary surface or curve that it is, or else a B-spline within the tolerance. The old geometry is
//! never changed, and every function is safe from any thread.
struct STEPWGGeom_FaceGeometry
{
    //! The curve of an edge, `curve` from `first` to `last`, with every point at its old parameter; the curve itself
    //! when it needs no change, null when there is no equivalent within the edge's tolerance. A reader finds the
    //! piece of a closed curve that an edge runs along by the feet of its vertices, and takes a whole turn where both
    //! are one vertex; a piece that it would not find so becomes a curve of its own, which ends where the edge does.
    static Handle(Geom_Curve)
        EdgeCurve(const TopoDS_Edge& edge, const Handle(Geom_Curve) & curve, double first, double last);

    //! Replaces the located surface of the face, whose parameters `transformation` maps from those of the surface that
    //! BRep_Tool::Surface gives, and extends the map to the new one; the normal keeps its side, but the new surface may
    //! be left-handed. Returns false, leaving both as they were, when there is no equivalent within the tolerance of
    //! the face.
    static bool FaceSurface(Handle(Geom_Surface) & surface, const TopoDS_Face& face, gp_Trsf2d& transformation);
};

} // namespace orvek::internal
