#pragma once

#include <ModelData/ModelData_Part.hpp>

#include <gp_Trsf.hxx>

#include <cstdint>

//! How much geometry a product has, in its own coordinates.
struct Geometry
{
    std::uint64_t solids = 0;
    std::uint64_t faces = 0;
    std::uint64_t triangles = 0;

    std::uint64_t invalidSolids = 0;
    double volume = 0.0;
    double area = 0.0;      //!< of the solids
    double sheetArea = 0.0; //!< of the faces outside solids
    gp_XYZ moment;          //!< the centroid times the volume

    double largestTolerance = 0.0;         //!< of any edge or vertex
    double largestRelativeTolerance = 0.0; //!< the largest tolerance of a part over the diagonal of its bounding box

    //! Without `measure`, only the first three counts are taken.
    static Geometry Of(const orvek::ModelData_Part& part, bool measure);

    //! Adds a component where a placement, which neither scales nor mirrors, puts it.
    void Add(const Geometry& component, const gp_Trsf& placement);
};
