#pragma once

#include <Base/Base_Export.hpp>
#include <ModelData/ModelData_Point.hpp>

#include <TopoDS_Face.hxx>

#include <vector>

namespace orvek::internal {

//! Closed polygons in space, each given by its vertices without a repetition of the first.
class ORVEK_CORE_EXPORT Algo_Polygon
{
public:
    using Points = std::vector<ModelData_Point>;

    //! Twice the area times the normal from which the polygon is seen counter-clockwise.
    static gp_XYZ AreaVector(const Points& polygon);

    //! Whether the polygon goes round once, turning one way only. One that encloses nothing counts as convex.
    static bool IsConvex(const Points& polygon);

    //! The planar face that polygons bound. The largest is its outer bound and, by its direction, gives its normal;
    //! the others are holes, whichever way they run. Null when they enclose nothing or do not lie in one plane.
    static TopoDS_Face MakeFace(const std::vector<Points>& polygons);
};

} // namespace orvek::internal
