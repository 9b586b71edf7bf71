#include "RawShapes.hpp"

#include <AlgoFix/AlgoFix_FaceBuilder.hpp>

#include <Geom2d_Line.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>

#include <gtest/gtest.h>

using namespace orvek::internal;
using namespace raw;

//! Tolerances are raised to what the finished p-curve deviates, whatever was recorded while it was made: a far
//! greater figure from a projection that strayed on the way must not widen the edge, a smaller one must not hide a
//! real deviation, and the p-curve counts where the face has it, after its shift by whole periods.
TEST(FaceBuilder, DeviationsAreMeasuredOnTheFinishedPCurve)
{
    const struct
    {
        const char* name;
        double level; //!< of the p-curve; the curve runs along v = 1
        double lag;   //!< by which the p-curve lags behind the curve, and is shifted forward again
        double recorded;
        double measured;
    } cases[] = {
        {"recorded far too great", 1.0, 0, 3500, 0},
        {"recorded too small", 1.25, 0, 0.1, 0.25},
        {"shifted", 1.0, 2 * kPi, 2.0, 0},
        {"negligible", 1.0, 0, 1e-9, 1e-9},
    };
    // A NURBS surface does not repeat itself beyond its domain, so a shift that were left out would count.
    const Handle(Geom_Surface) flat =
        Nurbs(new Geom_RectangularTrimmedSurface(new Geom_Plane(gp::XOY()), 0.0, 10.0, 0.0, 10.0));
    for (const auto& one : cases) {
        AlgoFix_FacePlan plan;
        plan.surface = flat;
        AlgoFix_Coedge coedge;
        coedge.curve = new Geom_Line({0, 1, 0}, gp::DX());
        coedge.ends[0].parameter = 1;
        coedge.ends[1].parameter = 4;
        coedge.pcurve = new Geom2d_Line(gp_Pnt2d(-one.lag, one.level), gp_Dir2d(1, 0));
        coedge.shift = gp_XY(one.lag, 0);
        coedge.deviation = one.recorded;
        plan.regions = {{AlgoFix_Loop{{coedge}}}};

        AlgoFix_MeasureDeviations(plan);
        EXPECT_NEAR(plan.regions[0][0].coedges[0].deviation, one.measured, 1e-12) << one.name;
    }
}

//! A face is built the other way too only where its tolerance would reach far past the file's, and not where the
//! curves' own distance from the surface is what takes it there: then no p-curve can do better.
TEST(FaceBuilder, OnlyAFarToleranceThatThePCurvesCauseCallsForAnotherWay)
{
    const struct
    {
        const char* name;
        double tolerance; //!< the file's
        double deviation;
        double distance;
        double corner;
        bool isFar;
    } cases[] = {
        {"within the file's precision", 0.01, 0.005, 0, 0, false},
        {"a p-curve far from where its curve was found", 0.01, 0.1, 0.001, 0, true},
        {"a curve that far from the surface", 0.01, 0.1, 0.099, 0, false},
        {"a corner far past the precision", 0.01, 0.005, 0, 0.1, true},
        {"a corner within the precision", 0.01, 0.005, 0, 0.03, false},
        {"a file finer than the fit", 1e-9, 2e-6, 0, 0, false},
    };
    for (const auto& one : cases) {
        AlgoFix_FacePlan plan;
        plan.outcome = AlgoFix_FacePlan::Outcome::Planned;
        AlgoFix_Coedge coedge;
        coedge.deviation = one.deviation;
        coedge.distance = one.distance;
        plan.regions = {{AlgoFix_Loop{{coedge}}}};
        plan.vertexTolerances.push_back({coedge.ends[0].vertex, one.corner});
        EXPECT_EQ(AlgoFix_NeedsFarTolerance(plan, one.tolerance), one.isFar) << one.name;
    }
}
