#pragma once

#include <AlgoFix/AlgoFix_Loop.hpp>

namespace orvek::internal {

//! One of the two rims of a band.
struct AlgoFix_Rim
{
    //! Whether the file leaves the rim out: it is a pole, or the line along which a whole torus is opened.
    bool IsMissing() const { return loop.coedges.empty(); }

    AlgoFix_Loop loop;
    double level = 0.0;   //!< on average
    TopoDS_Vertex vertex; //!< of a pole, when the file has one there
};

//! A face that goes all the way around a periodic surface, with its loops unrolled and oriented.
struct AlgoFix_Band
{
    int axis = kAxisU; //!< the parameter that goes around; the other is the level
    AlgoFix_Rim lower, upper;
    std::vector<AlgoFix_Loop> holes;
};

//! Opens a band along a parameter line, so that it can lie flat. The line goes through existing vertices and past the
//! holes if it can; edges and holes in its way are cut. Returns the one loop that the rims, the seam and the cut holes
//! make, then the other holes; or nothing when no line serves.
//!
//! \param snap how far a vertex may lie from the line, as a share of the period, and still be on it.
std::vector<AlgoFix_Loop> AlgoFix_InsertSeam(const AlgoFix_Band& band, const AlgoFix_Surface& surface, double snap);

} // namespace orvek::internal
