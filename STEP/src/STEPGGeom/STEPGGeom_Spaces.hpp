#pragma once

#include <Base/Base_GeneratorV2.hpp>
#include <BaseGGeom/BaseGGeom_Curve.hpp>
#include <BaseGGeom/BaseGGeom_PCurve.hpp>

#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>

// The two spaces in which a curve may lie, so that its conversion is written once for both.

namespace orvek::internal {

struct STEPGGeom_ModelSpace
{
    using Point = gp_Pnt;
    using Direction = gp_Dir;
    using Frame = gp_Ax2;
    using Curve = Geom_Curve;
    using Line = Geom_Line;
    using Circle = Geom_Circle;
    using Ellipse = Geom_Ellipse;
    using Hyperbola = Geom_Hyperbola;
    using Parabola = Geom_Parabola;
    using TrimmedCurve = Geom_TrimmedCurve;
    using Holder = BaseGGeom_Curve;

    static double Scale(const Base_GeneratorV2& generator) { return generator.UnitCoef(); }
};

struct STEPGGeom_ParameterSpace
{
    using Point = gp_Pnt2d;
    using Direction = gp_Dir2d;
    using Frame = gp_Ax22d;
    using Curve = Geom2d_Curve;
    using Line = Geom2d_Line;
    using Circle = Geom2d_Circle;
    using Ellipse = Geom2d_Ellipse;
    using Hyperbola = Geom2d_Hyperbola;
    using Parabola = Geom2d_Parabola;
    using TrimmedCurve = Geom2d_TrimmedCurve;
    using Holder = BaseGGeom_PCurve;

    //! What a parameter measures is known only to the surface.
    static double Scale(const Base_GeneratorV2&) { return 1.0; }
};

} // namespace orvek::internal
