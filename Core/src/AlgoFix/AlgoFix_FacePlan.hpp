#pragma once

#include <AlgoFix/AlgoFix_Corners.hpp>
#include <AlgoFix/AlgoFix_Wires.hpp>

#include <TopoDS_Face.hxx>

namespace orvek::internal {

//! What a face is to become. Making a plan only reads the face, so all faces of a body can be planned at once.
struct AlgoFix_FacePlan
{
    enum class Outcome
    {
        Planned,  //!< `regions` holds the new boundary
        Complete, //!< Open CASCADE made the face from its surface alone; it needs nothing
        Open,     //!< a wire has loose ends
        Damaged   //!< nothing can be made of it
    };

    Outcome outcome = Outcome::Damaged;
    Handle(Geom_Surface) surface;
    std::vector<AlgoFix_Region> regions;
    std::vector<double> coneVolumes; //!< of each region, when an apex was given
    std::vector<double> areas;       //!< of each region, where the area that the file's loops bound is known
    std::vector<AlgoFix_VertexTolerance> vertexTolerances;
    std::vector<AlgoFix_TurnedArc> turnedArcs; //!< as the face's wires have them

    //! Pairs of edges that a loop runs out along and back along with nothing between them: two edges of the file where
    //! one belongs. The second is oriented to run as the first does.
    std::vector<std::pair<TopoDS_Shape, TopoDS_Shape>> twins;

    bool takesMostOfSurface = false; //!< half or more of a surface that encloses a space
    bool isUnsound = false;          //!< the loops bound no part of the surface, and are kept as they are
    bool hasStrayEdge = false;       //!< some edge lies far from the surface
    bool hasCrossingLoops = false;   //!< two loops cross each other, so the file bounds no region
    bool changesArea = false;        //!< the regions bound another area than the file's loops do
    bool mayLoseEdges = true;        //!< not every edge of the face is known to be in the regions
};

//! \param face oriented forward; or reversed, to take its wires the other way round.
//! \param surface the face's surface, or a copy that no other face has.
//! \param apex for the volume estimates; null when none are wanted.
AlgoFix_FacePlan AlgoFix_PlanFace(const TopoDS_Face& face, const Handle(Geom_Surface) & surface, double tolerance,
                                  const gp_Pnt* apex);

//! The area of the regions that a plan of the face would make, from its edges' curves in space, whatever its
//! p-curves; NaN where the face cannot be planned. For a face oriented forward.
double AlgoFix_PlannedArea(const TopoDS_Face& face, double tolerance);

} // namespace orvek::internal
