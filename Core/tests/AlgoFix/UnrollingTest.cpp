/*
 * Builds small loops of p-curves by hand on analytic surfaces and checks how they are unrolled,
 * sorted into regions and split at pinches. In all but the last test, a list of straight runs goes
 * both to the loop builder and to the surface builder, which takes the start points as probes. The
 * repair functions change a loop in place, so a test that needs the raw state measures a fresh
 * loop first. Expected values are worked out from periods, pole positions and tolerances, not read
 * from a stored result.
 */
#include <AlgoFix/AlgoFix_Regions.hpp>
#include <AlgoFix/AlgoFix_Unrolling.hpp>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace orvek::internal;

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

//! A straight run in the parameter plane, as a file may give it: in any period. A pole index marks an end at a pole.
struct Stretch
{
    // The two points must differ, since their difference becomes a gp_Dir2d, which cannot be made
    // from a zero vector.
    gp_XY from, to;
    // -1 means that the end is at no pole. Index 0 is used for the apex of the cone, and index 1
    // for the sphere's pole at v = pi/2.
    int entryPole = -1;
    int exitPole = -1;
};

// The edges carry no curve in space and no vertices, so a loop made here suits only what works
// from p-curves and pole marks.
AlgoFix_Loop MakeLoop(const std::vector<Stretch>& stretches)
{
    AlgoFix_Loop loop;
    for (const Stretch& stretch : stretches) {
        AlgoFix_Coedge& coedge = loop.coedges.emplace_back();
        // A new edge for each run, so that no two coedges share one, not even where they run along
        // the same seam.
        BRep_Builder().MakeEdge(coedge.edge);
        coedge.pcurve = new Geom2d_Line(gp_Pnt2d(stretch.from), gp_Dir2d(stretch.to - stretch.from));
        // The direction is normalised, so the parameter is the length along the line: a run from
        // (0, 0) to (10, 0) ends at 10.
        coedge.ends[1].parameter = (stretch.to - stretch.from).Modulus();
        coedge.ends[0].pole = stretch.entryPole;
        coedge.ends[1].pole = stretch.exitPole;
    }
    return loop;
}

AlgoFix_Surface MakeSurface(const Handle(Geom_Surface) & geometry, const std::vector<Stretch>& stretches)
{
    std::vector<gp_Pnt> probes;
    // Each end of a run is left out, since in these loops it lies at or near the start of the
    // next, give or take a period.
    for (const Stretch& stretch : stretches)
        probes.push_back(geometry->Value(stretch.from.X(), stretch.from.Y()));
    return {geometry, probes, 1e-6};
}

} // namespace

TEST(Unrolling, ALoopBecomesContinuousInTheParameterPlane)
{
    // Radius 5; its apex lies at v = 5 / sin(atan(0.5)).
    const Handle(Geom_Surface) cone = new Geom_ConicalSurface(gp::XOY(), -std::atan(0.5), 5);
    // The half angle is negative, so the radius shrinks as v grows. With sin(atan(0.5)) = 1 /
    // sqrt(5), it reaches zero at 5 * sqrt(5), about 11.18.
    const double apex = 5 * std::sqrt(5.0);
    const struct
    {
        const char* name;
        Handle(Geom_Surface) surface;
        std::vector<Stretch> stretches;
        // How far the end of the unrolled loop lies from its start: zero if it closes, one period
        // in u if it goes round the surface.
        gp_XY winding;
        // The count after unrolling. The sector has three runs but expects four coedges, as one is
        // added along the apex from u = 1 to u = 2 pi.
        std::size_t coedges;
    } cases[] = {
        {"a patch across the seam, its sides a period apart",
         new Geom_CylindricalSurface(gp::XOY(), 5),
         {{{kTurn - 0.5, 0}, {kTurn + 0.5, 0}},
          {{0.5, 0}, {0.5, 1}},
          {{2 * kTurn + 0.5, 1}, {2 * kTurn - 0.5, 1}},
          {{kTurn - 0.5, 1}, {kTurn - 0.5, 0}}},
         {0, 0},
         4},
        {"a rim around the surface",
         new Geom_CylindricalSurface(gp::XOY(), 5),
         {{{1, 0}, {1 + kTurn / 2, 0}}, {{-kTurn / 2 + 1, 0}, {1, 0}}},
         {kTurn, 0},
         2},
        {"a sector that meets the apex from two sides",
         cone,
         {{{0, 0}, {1, 0}}, {{1, 0}, {1, apex}, -1, 0}, {{kTurn, apex}, {kTurn, 0}, 0}},
         {0, 0},
         4},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        const AlgoFix_Surface surface = MakeSurface(one.surface, one.stretches);
        AlgoFix_Loop loop = MakeLoop(one.stretches);

        // For the rim, the first run ends at 1 + pi and the second starts at 1 - pi. Moved by a
        // period, the second carries on to 1 + 2 pi, a full turn from the start.
        AlgoFix_Unroll(loop, surface);
        // The rim passes too, although its end lies a turn from its start, so the step that closes
        // the loop has to allow for the winding.
        EXPECT_LT(AlgoFix_WidestStep(loop, surface), 1e-12);
        EXPECT_NEAR((loop.winding - one.winding).Modulus(), 0.0, 1e-12);
        ASSERT_EQ(loop.coedges.size(), one.coedges);
        // The sum is -2 when both marks are -1: unrolling is expected to clear the marks at the
        // apex once a coedge runs along it.
        for (const AlgoFix_Coedge& coedge : loop.coedges)
            EXPECT_EQ(coedge.ends[0].pole + coedge.ends[1].pole, -2);
    }
}

TEST(Unrolling, AStepIsMeasuredAgainstTheRangeOfTheSurface)
{
    const Handle(Geom_Surface) cylinder = new Geom_CylindricalSurface(gp::XOY(), 5);
    const std::vector<Stretch> stretches = {{{0, 0}, {1, 0}}, {{1 + kTurn, 0}, {1 + kTurn, 1}}, {{1, 1}, {0, 0}}};
    const AlgoFix_Surface surface = MakeSurface(cylinder, stretches);
    // The second run starts and ends a turn away from its neighbours. That jump of 2 pi, divided
    // by the cylinder's range of 2 pi in u, gives 1.
    EXPECT_NEAR(AlgoFix_WidestStep(MakeLoop(stretches), surface), 1.0, 1e-12);

    AlgoFix_Loop loop = MakeLoop(stretches);
    AlgoFix_Unroll(loop, surface);
    EXPECT_LT(AlgoFix_WidestStep(loop, surface), 1e-12);
    // The first coedge stays where it is and the second comes to it, from u = 1 + 2 pi back to 1.
    EXPECT_DOUBLE_EQ(loop.coedges[1].shift.X(), -kTurn);
}

TEST(Regions, AHoleRunsClockwiseUnlessItBoundsNothing)
{
    const Handle(Geom_Surface) plane = new Geom_Plane(gp::XOY());
    const std::vector<Stretch> outer = {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {{10, 10}, {0, 10}}, {{0, 10}, {0, 0}}};
    // Out along one edge and back along two beside it, to the left or the right, bounds nothing either way.
    const struct
    {
        const char* name;
        std::vector<Stretch> hole;
        // Going by the sign of the area alone would turn "back to the left", which encloses about
        // 4 * 1e-7 anticlockwise. So thin a sliver must count as nothing.
        bool isTurned;
    } cases[] = {
        {"clockwise", {{{3, 6}, {7, 6}}, {{7, 6}, {7, 4}}, {{7, 4}, {3, 4}}, {{3, 4}, {3, 6}}}, false},
        {"counter-clockwise", {{{3, 4}, {7, 4}}, {{7, 4}, {7, 6}}, {{7, 6}, {3, 6}}, {{3, 6}, {3, 4}}}, true},
        {"back to the left", {{{3, 5}, {7, 5}}, {{7, 5 + 1e-7}, {5, 5 + 1e-7}}, {{5, 5 + 1e-7}, {3, 5 + 1e-7}}}, false},
        {"back to the right",
         {{{3, 5}, {7, 5}}, {{7, 5 - 1e-7}, {5, 5 - 1e-7}}, {{5, 5 - 1e-7}, {3, 5 - 1e-7}}},
         false},
    };
    for (const auto& [name, hole, isTurned] : cases) {
        const std::vector<AlgoFix_Region> regions =
            AlgoFix_MakeRegions({MakeLoop(outer), MakeLoop(hole)}, MakeSurface(plane, outer));
        // These stop the test before the indexing below: one region is expected, with the outline
        // first and the hole second.
        ASSERT_EQ(regions.size(), 1u) << name;
        ASSERT_EQ(regions[0].size(), 2u) << name;
        EXPECT_EQ(regions[0][1].coedges[0].reversed, isTurned) << name;
    }
}

TEST(Unrolling, EdgesAlongAPoleLieOnlyAtThePole)
{
    // A cap above the equator, whose seam comes down below the end of the rim. The poles lie at v = -pi/2 and pi/2.
    const Handle(Geom_Surface) sphere = new Geom_SphericalSurface(gp::XOY(), 5);
    const double up = std::numbers::pi / 2;
    const std::vector<Stretch> stretches = {
        {{0, 0}, {kTurn, 0}}, {{kTurn, 0}, {kTurn, up}, -1, 1}, {{0, up}, {0, -0.05}, 1}};
    const AlgoFix_Surface surface = MakeSurface(sphere, stretches);
    AlgoFix_Loop loop = MakeLoop(stretches);

    AlgoFix_Unroll(loop, surface);
    std::vector<AlgoFix_Coedge::Kind> kinds;
    for (const AlgoFix_Coedge& coedge : loop.coedges)
        kinds.push_back(coedge.kind);
    using Kind = AlgoFix_Coedge::Kind;
    // The added coedge stands between the run that leaves at the pole and the one that enters
    // there, hence index 2 below.
    EXPECT_EQ(kinds, (std::vector{Kind::Given, Kind::Given, Kind::Pole, Kind::Given}));
    EXPECT_NEAR(loop.coedges[2].At(0.5, surface).Y(), up, 1e-12);
    // The seam ends at v = -0.05 and the rim starts at v = 0, a real gap that no shift by a period
    // can close. It is divided by the sphere's whole range of pi in v, not by the pi / 2 that the
    // probes span.
    EXPECT_NEAR(AlgoFix_WidestStep(loop, surface), 0.05 / std::numbers::pi, 1e-12);
}

TEST(Unrolling, AnEdgeWithinItsVertexPinchesNoLoop)
{
    // A triangle on a plane, and at its first corner an edge out and back that stays within the corner's tolerance,
    // or leaves it.
    const Handle(Geom_Surface) plane = new Geom_Plane(gp::XOY());
    const auto vertex = [](const gp_Pnt& point) {
        TopoDS_Vertex made;
        BRep_Builder().MakeVertex(made, point, 0.01);
        return made;
    };
    const TopoDS_Vertex corner = vertex({0, 0, 0}), b = vertex({10, 0, 0}), c = vertex({0, 10, 0});
    // The line runs to a point given apart from the end vertex, so that an edge can start and end
    // at the same vertex and still reach away from it.
    const auto coedge = [](const TopoDS_Vertex& start, const TopoDS_Vertex& end, const gp_Pnt& to) {
        AlgoFix_Coedge made;
        BRep_Builder().MakeEdge(made.edge);
        const gp_Pnt from = BRep_Tool::Pnt(start);
        made.curve = new Geom_Line(from, gp_Vec(from, to));
        // On this plane u and v equal x and y, so the curve and the p-curve give the same point at
        // equal parameters.
        made.pcurve = new Geom2d_Line(gp_Pnt2d(from.X(), from.Y()), gp_Dir2d(to.X() - from.X(), to.Y() - from.Y()));
        made.ends[0] = {0.0, start};
        made.ends[1] = {from.Distance(to), end};
        return made;
    };
    const std::vector<AlgoFix_Coedge> triangle = {coedge(corner, b, {10, 0, 0}), coedge(b, c, {0, 10, 0}),
                                                  coedge(c, corner, {0, 0, 0})};
    for (const double reach : {0.004, 0.02}) {
        const bool stays = reach < 0.01;
        for (std::size_t place = 0; place < triangle.size(); ++place) {
            // A fresh copy for each place, as the split changes the loops it is given.
            std::vector<AlgoFix_Coedge> coedges = triangle;
            coedges.insert(coedges.begin() + static_cast<std::ptrdiff_t>(place), coedge(corner, corner, {0, reach, 0}));
            std::vector<AlgoFix_Loop> loops = {AlgoFix_Loop{coedges, {}}};
            AlgoFix_SplitAtPinches(loops, AlgoFix_Surface(plane, {}, 1e-6));
            // A reach of 0.004 stays within the corner's tolerance of 0.01 and leaves one loop;
            // 0.02 goes beyond it, and the edge is split off as a second loop.
            EXPECT_EQ(loops.size(), stays ? 1u : 2u) << reach << " before coedge " << place;
        }
    }
}
