/*
 * Appends one cartesian point for each model point to a STEP polyline, in the same order, keeping
 * repeated points and what the list already holds.
 */
#pragma once

#include <ModelData/ModelData_Point.hpp>
#include <STEPWG/STEPWG_Helper.hpp>

#include <span>

namespace orvek::internal {

struct STEPWGGeom_PolyConverter
{
    //! Appends the points to the polyline's.
    static void ConvertPolyline(std::span<const ModelData_Point> points, STEPSchema_Polyline& polyline, double unitCoef)
    {
        for (const ModelData_Point& point : points)
            polyline.points.push_back(STEPWG_Helper::CreateCartesianPoint(point.XYZ(), unitCoef));
    }
};

} // namespace orvek::internal
