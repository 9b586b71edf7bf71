#pragma once

#include <AlgoFix/AlgoFix_Surface.hpp>

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

#include <array>
#include <vector>

namespace orvek::internal {

//! One use of an edge, or of a stretch of it, in the boundary of a face.
struct ORVEK_CORE_EXPORT AlgoFix_Coedge
{
    enum class Kind
    {
        Given, //!< an edge of the input
        Seam,  //!< a new edge, as yet without vertices
        Pole   //!< a degenerated edge that is yet to be made
    };

    struct End
    {
        double parameter = 0.0;
        TopoDS_Vertex vertex;
        double gap = 0.0;   //!< between the vertex and the curve
        bool isCut = false; //!< the edge goes on; the vertex is new
        int pole = -1;      //!< the pole of the surface that lies here, until an edge has been put along it
    };

    Kind kind = Kind::Given;
    TopoDS_Edge edge; //!< oriented forward
    Handle(Geom_Curve) curve;
    std::array<End, 2> ends; //!< in the order of the curve's parameter
    bool reversed = false;
    int wire = -1; //!< which wire of the input face it comes from

    Handle(Geom2d_Curve) pcurve; //!< has the curve's parameter; null on a plane
    gp_XY shift;                 //!< whole periods to add to the p-curve
    int spans = 1;               //!< a polygon of this many sides follows the p-curve roughly
    double deviation = 0.0;      //!< the greatest distance between the curve and the p-curve's image
    double distance = 0.0; //!< the greatest distance from the surface that projecting found: no p-curve does better

    End& Entry() { return ends[reversed]; }
    End& Exit() { return ends[!reversed]; }
    const End& Entry() const { return ends[reversed]; }
    const End& Exit() const { return ends[!reversed]; }

    //! The parameter at a fraction of the way from entry to exit.
    double Parameter(double fraction) const;

    //! The place in the surface's parameter plane at a fraction of the way from entry to exit.
    gp_XY At(double fraction, const AlgoFix_Surface& surface) const;

    //! Whether the other is the way back along the same stretch of the same edge.
    bool IsOpposite(const AlgoFix_Coedge& other) const;

    //! A degenerated coedge between two places along a pole.
    static AlgoFix_Coedge AlongPole(const gp_XY& from, const gp_XY& to, const TopoDS_Vertex& vertex);

    //! A new vertex.
    static TopoDS_Vertex MakeVertex(const gp_Pnt& point);
};

//! A closed chain of coedges, which has the face on its left when seen against the surface's normal.
struct ORVEK_CORE_EXPORT AlgoFix_Loop
{
    std::vector<AlgoFix_Coedge> coedges;

    //! How far the end lies from the start in the parameter plane: whole periods, when it goes around the surface.
    gp_XY winding;

    bool Winds() const { return winding.X() != 0.0 || winding.Y() != 0.0; }
    bool TouchesPole() const;
    bool HasSeam() const;
    bool RepeatsVertex() const;

    void Reverse();
    void Shift(const gp_XY& periods);
};

//! A loop as a polygon in the parameter plane.
struct AlgoFix_Outline
{
    //! Each coedge gives `density` sides per span, or a single side when it is straight.
    AlgoFix_Outline(const AlgoFix_Loop& loop, const AlgoFix_Surface& surface, int density);

    gp_XY Centre() const { return (min + max) / 2; }
    bool BoxContains(const gp_XY& point) const;
    bool Contains(const gp_XY& point) const;

    std::vector<gp_XY> points; //!< the last is the first again, plus the loop's winding
    gp_XY min, max;
    double area = 0.0; //!< positive when counter-clockwise
};

//! The boundary of a connected face: the outer loop, then the holes.
using AlgoFix_Region = std::vector<AlgoFix_Loop>;

} // namespace orvek::internal
