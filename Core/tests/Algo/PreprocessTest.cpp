/*
 * Checks that preprocessing brings curves and surfaces into a restricted set of forms without
 * moving their points. Curves are compared before and after at the same parameter; surfaces are
 * compared through the 2D map that the call hands back, together with the flag for a turned
 * normal. Two recursive helpers look beneath trims and offsets: one finds the spline there, the
 * other checks the form of the surface and uses the first for swept ones. A separate table holds
 * curves that must be refused.
 */
#include <Algo/Algo_Curve.hpp>
#include <Algo/Algo_Surface.hpp>
#include <Support/SampleCurves.hpp>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>

#include <gtest/gtest.h>

using namespace orvek::internal;
using namespace orvek::test;

namespace {

//! The B-spline under any trims and offsets, cut open as a file has it; null when there is another curve.
Handle(Geom_BSplineCurve) OpenBasis(Handle(Geom_Curve) curve)
{
    if (const auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(curve))
        return OpenBasis(trimmed->BasisCurve());
    if (const auto offset = Handle(Geom_OffsetCurve)::DownCast(curve))
        return OpenBasis(offset->BasisCurve());
    // The copy keeps the cut from changing the curve under test, which is still evaluated
    // afterwards. Once open, a spline covers a single period, so a piece across the origin passes
    // the range checks only if the spline was really rebuilt for it.
    const auto spline = Handle(Geom_BSplineCurve)::DownCast(curve->Copy());
    if (spline)
        spline->SetNotPeriodic();
    return spline;
}

gp_Ax3 LeftHanded()
{
    gp_Ax3 frame(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 1));
    // Turning Y alone makes X ^ Y point against the main direction, so Direct() is false for this
    // frame.
    frame.YReverse();
    return frame;
}

TEST(Preprocess, CurvesBecomeBSplinesThatCoverThePiece)
{
    const struct
    {
        const char* name;
        Handle(Geom_Curve) curve;
        // The range of the piece in use. On the periodic loop it may pass the origin, as 3.3 to
        // 5.1 does, or span one whole period of 4 from another start, as 1.5 to 5.5 does.
        double first, last;
    } cases[] = {
        {"Bezier", BezierArch(), 0.2, 0.9},
        {"trimmed Bezier", new Geom_TrimmedCurve(BezierArch(), 0.2, 0.9), 0.2, 0.9},
        {"parabola", new Geom_Parabola(gp::XOY(), 2.0), -3, 5},
        {"offset parabola", new Geom_OffsetCurve(new Geom_Parabola(gp::XOY(), 2.0), 0.5, gp::DZ()), -3, 5},
        {"hyperbola", new Geom_Hyperbola(gp::XOY(), 3.0, 2.0), -1, 2},
        {"across the origin", PeriodicLoop(), 3.3, 5.1},
        {"closed away from the origin", PeriodicLoop(), 1.5, 5.5},
        {"closed at a knot", PeriodicLoop(), -1, 3},
        {"in another period", PeriodicLoop(), 8.5, 9.5},
        {"trimmed across the origin", new Geom_TrimmedCurve(PeriodicLoop(), 3.3, 5.1), 3.3, 5.1},
    };
    for (const auto& [name, original, first, last] : cases) {
        // The call replaces the handle, so `original` stays as the reference.
        Handle(Geom_Curve) curve = original;
        ASSERT_TRUE(Algo_Curve::PreprocessCurve(curve, first, last)) << name;
        const auto spline = OpenBasis(curve);
        ASSERT_TRUE(spline) << name;
        EXPECT_LE(spline->FirstParameter(), first + 1e-9) << name;
        EXPECT_GE(spline->LastParameter(), last - 1e-9) << name;
        // The parameters have to survive as well as the shape, because the same t is used on both
        // curves: -3, 1 and 5 for the parabola.
        for (const double t : {first, (first + last) / 2, last})
            EXPECT_LT(curve->Value(t).Distance(original->Value(t)), 1e-9) << name << " at " << t;
    }
}

TEST(Preprocess, CurvesWithoutNeedOrWayStay)
{
    // The first piece is exactly the loop's own period and needs nothing. The others give no range
    // to work with: an end that is not a number, spans far too wide, a hyperbola whose cosh(900)
    // overflows a double, and a piece from 1 to 1 without length.
    const std::tuple<Handle(Geom_Curve), double, double> cases[] = {
        {PeriodicLoop(), 0.0, 4.0},
        {PeriodicLoop(), 0.0, std::nan("")},
        {PeriodicLoop(), -1e300, 1e300},
        {new Geom_Parabola(gp::XOY(), 2.0), -2e100, 2e100},
        {new Geom_Hyperbola(gp::XOY(), 3.0, 2.0), 0.0, 900.0},
        {new Geom_Hyperbola(gp::XOY(), 3.0, 2.0), 1.0, 1.0},
    };
    // Binding by value copies each row, which gives the call a handle that it may write to.
    for (auto [curve, first, last] : cases)
        EXPECT_FALSE(Algo_Curve::PreprocessCurve(curve, first, last)) << first << ' ' << last;
}

// Goes down through offsets and trims to the surface beneath. An elementary one needs a
// right-handed frame, and a cone also a positive half angle; a swept one needs a B-spline under
// its curve; anything else must itself be a B-spline surface. The point `used` has to lie within
// the bounds of each trim and of a surface that is not elementary.
void ExpectWritable(const Handle(Geom_Surface) & surface, const gp_Pnt2d& used)
{
    if (const auto offset = Handle(Geom_OffsetSurface)::DownCast(surface))
        return ExpectWritable(offset->BasisSurface(), used);
    if (const auto trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(surface)) {
        double u1 = 0, u2 = 0, v1 = 0, v2 = 0;
        trimmed->Bounds(u1, u2, v1, v2);
        // The limit on v2 catches the cylinder trimmed in U only: its V range is still infinite,
        // which the library gives as 2e100, and a finite one is expected in its place.
        EXPECT_TRUE(u1 <= used.X() && used.X() <= u2 && v1 <= used.Y() && used.Y() <= v2 && v2 < 1e10);
        return ExpectWritable(trimmed->BasisSurface(), used);
    }
    if (const auto elementary = Handle(Geom_ElementarySurface)::DownCast(surface)) {
        const auto cone = Handle(Geom_ConicalSurface)::DownCast(surface);
        EXPECT_TRUE(elementary->Position().Direct() && (!cone || cone->SemiAngle() > 0));
        return;
    }
    const auto swept = Handle(Geom_SweptSurface)::DownCast(surface);
    EXPECT_TRUE(swept ? !OpenBasis(swept->BasisCurve()).IsNull() : surface->IsKind(STANDARD_TYPE(Geom_BSplineSurface)));
    double u1 = 0, u2 = 0, v1 = 0, v2 = 0;
    surface->Bounds(u1, u2, v1, v2);
    EXPECT_TRUE(u1 <= used.X() && used.X() <= u2 && v1 <= used.Y() && used.Y() <= v2);
}

TEST(Preprocess, SurfacesKeepTheirPointsAndReportTheirNormal)
{
    const Handle(Geom_Surface) cylinder = new Geom_CylindricalSurface(LeftHanded(), 4);
    // As a spline the torus closes in both directions. The piece from 5 to 7 in U and from 5.5 to
    // 8 in V passes 2 pi, about 6.28, in each.
    const Handle(Geom_Surface) ring = GeomConvert::SurfaceToBSplineSurface(new Geom_ToroidalSurface(gp::XOY(), 9, 2));
    const struct
    {
        const char* name;
        Handle(Geom_Surface) surface;
        double u1, u2, v1, v2;
    } cases[] = {
        {"left-handed cylinder", cylinder, 1, 2, 1, 2},
        {"left-handed sphere", new Geom_SphericalSurface(LeftHanded(), 4), 1, 2, 0.1, 1},
        {"left-handed torus", new Geom_ToroidalSurface(LeftHanded(), 4, 1), 1, 2, 1, 2},
        {"left-handed cone", new Geom_ConicalSurface(LeftHanded(), 0.3, 4), 1, 2, 1, 2},
        {"narrowing cone", new Geom_ConicalSurface(gp::XOY(), -0.3, 4), 1, 2, 1, 2},
        {"narrowing left-handed cone", new Geom_ConicalSurface(LeftHanded(), -0.3, 4), 1, 2, 1, 2},
        {"offset", new Geom_OffsetSurface(cylinder, 0.5), 1, 2, 1, 2},
        {"trimmed", new Geom_RectangularTrimmedSurface(cylinder, 0.5, 2.5, 0.0, 3.0), 1, 2, 1, 2},
        {"trimmed in U only", new Geom_RectangularTrimmedSurface(cylinder, 0.5, 2.5, true), 1, 2, 1, 2},
        {"extruded Bezier", new Geom_SurfaceOfLinearExtrusion(BezierArch(), gp::DZ()), 0, 1, 0, 2},
        {"extruded loop", new Geom_SurfaceOfLinearExtrusion(PeriodicLoop(), gp::DZ()), 3.3, 5.1, 0, 2},
        {"revolved hyperbola", new Geom_SurfaceOfRevolution(new Geom_Hyperbola(gp::XOY(), 3, 2), gp::OY()), 0, 2, -1,
         1},
        {"across both origins", ring, 5, 7, 5.5, 8},
        {"closed away from the origin", ring, 1, 1 + 2 * M_PI, 1, 2},
    };
    for (const auto& [name, original, u1, u2, v1, v2] : cases) {
        SCOPED_TRACE(name);
        // The face carries the limits of the piece, which the surface alone does not tell.
        const TopoDS_Face face = BRepBuilderAPI_MakeFace(original, u1, u2, v1, v2, 1e-7);
        Handle(Geom_Surface) surface = original;
        bool reversed = false;
        gp_Trsf2d map;
        ASSERT_TRUE(Algo_Surface::PreprocessSurface(surface, face, reversed, map));

        // The shares stop short of 0 and 1, because ExpectWritable compares with the bounds
        // without a tolerance and rounding on the border could fail it.
        for (const double share : {0.01, 0.3, 0.99}) {
            // Preprocessing may change the parameters, as when a frame is made right-handed by
            // mirroring one of them, so the same point is looked up at `after` on the new surface.
            const gp_Pnt2d before(u1 + share * (u2 - u1), v1 + share * (v2 - v1)), after = before.Transformed(map);
            gp_Pnt p, q;
            gp_Vec pu, pv, qu, qv;
            original->D1(before.X(), before.Y(), p, pu, pv);
            surface->D1(after.X(), after.Y(), q, qu, qv);
            EXPECT_LT(p.Distance(q), 1e-7);
            // The cross products are the normals before and after, and their dot product is
            // negative when they point opposite ways. A map that mirrors just one parameter does
            // that, and the flag has to agree at each point.
            EXPECT_EQ((pu ^ pv) * (qu ^ qv) < 0, reversed);
            ExpectWritable(surface, after);
        }
    }
}

} // namespace
