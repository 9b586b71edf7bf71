#pragma once

#include <AlgoFix/AlgoFix_Seam.hpp>

#include <optional>

namespace orvek::internal {

//! A place where a seam meets a loop.
struct AlgoFix_Crossing
{
    const AlgoFix_Loop* loop = nullptr; //!< null on a missing rim
    std::size_t coedge = 0;
    double fraction = 0.0; //!< of the way along the coedge; zero at its entry vertex, where nothing is cut
    double level = 0.0;
};

//! The way of a seam up through a band.
struct AlgoFix_SeamRoute
{
    double position = 0.0;

    //! The lower rim, the bottom and the top of each hole on the way, the upper rim: a seam edge joins each pair.
    std::vector<AlgoFix_Crossing> stops;
};

//! The route that cuts least. Its stops point into the band.
std::optional<AlgoFix_SeamRoute> AlgoFix_FindSeamRoute(const AlgoFix_Band& band, const AlgoFix_Surface& surface,
                                                       double snap);

} // namespace orvek::internal
