#pragma once

#include <STEPSchema/STEPSchema_Curve.hpp>

namespace orvek::internal {

//! An unbounded straight line; the magnitude of dir scales its parameter.
struct STEPSchema_Line : STEPSchema_Curve
{
    boost::intrusive_ptr<STEPSchema_CartesianPoint> pnt;
    boost::intrusive_ptr<STEPSchema_Vector> dir;

    STEPSCHEMA_ENTITY(Line, "LINE", "LINE", (Curve), (pnt, dir))
};

} // namespace orvek::internal
