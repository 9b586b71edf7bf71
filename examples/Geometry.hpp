#pragma once

#include <ModelData/ModelData_Part.hpp>

#include <gp_Trsf.hxx>

#include <cstdint>
#include <string>
#include <vector>

//! How much geometry a product has, in its own coordinates.
struct Geometry
{
    std::uint64_t solids = 0;
    std::uint64_t faces = 0;
    std::uint64_t triangles = 0;

    std::uint64_t invalidSolids = 0;
    std::uint64_t invalidSheets = 0; //!< shells and faces that lie in no solid, each checked as a whole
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

//! How the repair's final check of faces, `AlgoFix_FaceFault`, fares against `BRepCheck_Analyzer` on the faces of a
//! part.
struct FaceAudit
{
    std::size_t faces = 0;
    std::size_t doubted = 0; //!< by the cheap test, which leaves them to the analyzer or to its test of crossings

    //! The faces that the analyzer rejects although the final check passes them, each as "face N of body M: what is
    //! wrong".
    std::vector<std::string> missed;

    //! Analyses every face that the final check passes, so this is slow.
    static FaceAudit Of(const orvek::ModelData_Part& part);
};
