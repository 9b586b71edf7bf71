#pragma once

namespace orvek {

//! How a B-rep is meshed.
struct ModelAlgo_BRepMesherParameters
{
    enum Granularity
    {
        Coarse = 0,
        Medium = 1,
        Fine = 2
    };

    Granularity granularity = Medium;

    //! Whether the faces of a body may be meshed on several threads.
    bool parallel = true;
};

} // namespace orvek
