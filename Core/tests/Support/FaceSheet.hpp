#pragma once

#include <Support/FaceContact.hpp>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Trsf.hxx>
#include <gp_Trsf2d.hxx>

#include <optional>
#include <vector>

namespace orvek::test {

//! One use of an edge by a loop: the edge as the loop runs it, and its vertices in that order.
struct FaceUse
{
    TopoDS_Edge edge;
    TopoDS_Vertex start;
    TopoDS_Vertex end;
};

struct FaceLoop
{
    TopoDS_Wire wire;
    std::vector<FaceUse> uses;
    bool isOuter = false;
};

//! The curves of an edge on a face, over the range of the edge.
struct EdgeCurves
{
    Handle(Geom_Curve) curve;
    TopLoc_Location location; //!< of the frame of `curve`
    Handle(Geom2d_Curve) pcurve;
    bool isStored = false; //!< false where a plane derives the p-curve from the curve
    double first = 0.0;
    double last = 0.0;
};

//! Both curves of an edge as B-splines with one degree, knot vector and set of weights: a pole moved on both moves
//! the same share of each point of both.
struct EdgeSplines
{
    Handle(Geom_BSplineCurve) curve;
    Handle(Geom2d_BSplineCurve) pcurve;
};

//! A face as its changes read and change it. Works on the face and the edges and vertices that it holds, which are
//! changed in place; a change needs a copy of its own.
class FaceSheet
{
public:
    //! How far a shift of the parameters is a rigid motion of the surface onto itself.
    enum class Rigidity
    {
        Any,     //!< in any direction: planes and cylinders
        AlongU,  //!< only along u: surfaces of revolution
        AlongV,  //!< only along v: extrusions
        NoMotion //!< only the p-curves can be moved
    };

    //! Drops the curves of its edges on other surfaces, which a copy brings along from the faces next to it and which
    //! no change keeps up to date.
    explicit FaceSheet(const TopoDS_Face& face);

    //! Whether the face has a surface and loops whose edges are all in order.
    bool IsLoaded() const { return myIsLoaded; }
    const TopoDS_Face& Face() const { return myFace; }
    const std::vector<FaceLoop>& Loops() const { return myLoops; }
    bool IsPlane() const { return myIsPlane; }
    Rigidity Motions() const { return myRigidity; }

    gp_Pnt Point(const gp_Pnt2d& uv) const;
    //! The first-order image in space of a move on the face: S_u du + S_v dv, exact on a plane.
    gp_Vec Image(const gp_Pnt2d& uv, const gp_Vec2d& move) const;
    //! The move on the face in the direction that is `length` long in space, to the first order.
    gp_Vec2d Reach(const gp_Pnt2d& uv, const gp_Vec2d& direction, double length) const;
    //! The unit direction on the face of the direction in space at `angle` to the first derivative in u.
    gp_Vec2d Direction(const gp_Pnt2d& uv, double angle) const;
    //! The length in space of a unit move of either parameter, whichever is longer.
    double MostSpeed(const gp_Pnt2d& uv) const;

    //! The rigid motion of space that moves the surface onto itself as the shift of the parameters does.
    std::optional<gp_Trsf> RigidShift(const gp_Pnt2d& uv, const gp_Vec2d& shift) const;

    std::optional<EdgeCurves> Curves(const TopoDS_Edge& edge) const;
    //! Gives the edge the curves and their range, and keeps its tolerance and flags.
    void Replace(const TopoDS_Edge& edge, const EdgeCurves& curves) const;
    //! The largest distance, at 41 points, between the curve of the edge and its p-curve on the surface.
    double Deviation(const TopoDS_Edge& edge) const;
    //! The tolerance that the vertex needs to hold the ends of its edges on the face, in space and on the surface.
    double Need(const TopoDS_Vertex& vertex) const;

    //! The curves as B-splines whose poles can be moved alike, made exactly where the conversion keeps the parameters
    //! of both together and else by approximation within a small share of `tolerance`.
    std::optional<EdgeSplines> Splines(const EdgeCurves& curves, double tolerance) const;

    //! The p-curves of the uses of every loop, for `FindContact`.
    std::vector<FaceStrand> Strands() const;

private:
    bool Load();
    Handle(Geom2d_BSplineCurve)
        Projected(const Handle(Geom_BSplineCurve) & curve, const TopLoc_Location& location) const;
    double Deviation(const EdgeCurves& curves) const;

    TopoDS_Face myFace;
    Handle(Geom_Surface) mySurface;
    TopLoc_Location myLocation;
    bool myIsLoaded = false;
    bool myIsPlane = false;
    Rigidity myRigidity = Rigidity::NoMotion;
    std::vector<FaceLoop> myLoops;
};

//! A moved copy of the curves: by `onFace` on the face, and by `inSpace` in space where it is given. None where the
//! two would move the parameters of the curves apart.
std::optional<EdgeCurves> Moved(const EdgeCurves& curves, const gp_Trsf2d& onFace,
                                const std::optional<gp_Trsf>& inSpace);

//! The splines raised to at least cubic and given knots until they have `poles` poles, both alike.
void Refine(EdgeSplines& splines, int poles);

//! Moves a pole of both splines: by `onFace` on the face and by `inSpace`, given in the frame of the whole, in space.
void MovePole(EdgeSplines& splines, int pole, const gp_Vec2d& onFace, const gp_Vec& inSpace,
              const TopLoc_Location& location);

} // namespace orvek::test
