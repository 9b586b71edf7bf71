/*
 * Writes each sample solid to STEP, once with default options and once in inches with p-curves,
 * reads it back and compares volume and centre of mass with the original. ExpectSameSolid first
 * checks the written entities, then the shape that the reader makes of them. A separate test does
 * the same for a cone whose location mirrors and scales it.
 */
#include "SampleShapes.hpp"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepTools.hxx>
#include <GProp_GProps.hxx>

#include <gtest/gtest.h>

#include <sstream>

using namespace orvek;
using namespace orvek::internal;
using namespace orvek::test;

namespace {

void InchesWithPCurves(STEP_WriterParameters& parameters)
{
    parameters.LengthUnit() = Base_LengthUnit::Inches;
    parameters.WritePCurves() = true;
}

GProp_GProps Measure(const TopoDS_Shape& shape, bool byMesh)
{
    GProp_GProps properties;
    if (!byMesh) {
        BRepGProp::VolumeProperties(shape, properties, 1e-7);
        return properties;
    }
    // Meshing stores triangles in the shape, so it is done on a copy and the caller's shape stays
    // as it was.
    const TopoDS_Shape copy = BRepBuilderAPI_Copy(shape);
    BRepMesh_IncrementalMesh(copy, 0.002);
    BRepGProp::VolumeProperties(copy, properties, false, false, true);
    return properties;
}

std::string Dump(const TopoDS_Shape& shape)
{
    std::ostringstream stream;
    BRepTools::Write(shape, stream);
    return stream.str();
}

//! The reader mends orientations and recomputes p-curves, so these are checked on the entities as they stand.
void ExpectSoundTopology(const Written& file)
{
    std::map<const STEPSchema_Edge*, int> balance;
    for (const auto& loop : file.All<STEPSchema_EdgeLoop>()) {
        for (std::size_t i = 0; i < loop->edge_list.size(); ++i) {
            const auto& use = *loop->edge_list[i];
            // The index wraps round, so the last edge is joined to the first; a loop of one closed
            // edge is compared with itself.
            const auto& next = *loop->edge_list[(i + 1) % loop->edge_list.size()];
            EXPECT_EQ(use.orientation ? use.edge_element->edge_end : use.edge_element->edge_start,
                      next.orientation ? next.edge_element->edge_start : next.edge_element->edge_end);
            // A seam, used twice in one loop, gives 1 - 1 = 0 just like an edge between two faces;
            // two uses in the same direction give 2 or -2.
            balance[use.edge_element.get()] += use.orientation ? 1 : -1;
        }
    }
    for (const auto& [edge, sum] : balance)
        EXPECT_EQ(sum, 0) << edge->Label() << " is not used once in each direction";
}

void ExpectSameSolid(const Written& file, const TopoDS_Shape& original, bool byMesh = false)
{
    for (const std::string& error : file.Errors())
        EXPECT_EQ(error, "Degenerated edge skipped");
    ExpectSoundTopology(file);

    const TopoDS_Shape shape = file.ReadPart().BRepRepresentation().Get().ToOCC();
    EXPECT_TRUE(BRepCheck_Analyzer(shape).IsValid());
    const GProp_GProps found = Measure(shape, byMesh), expected = Measure(original, byMesh);
    // The limit is relative: a volume of 1000 may be off by 0.1, or by 1 if measured by mesh.
    EXPECT_NEAR(found.Mass(), expected.Mass(), (byMesh ? 1e-3 : 1e-4) * expected.Mass());
    EXPECT_LT(found.CentreOfMass().Distance(expected.CentreOfMass()), 1e-2);
}

using SolidRoundTrip = testing::TestWithParam<SampleSolid>;

TEST_P(SolidRoundTrip, KeepsTheVolume)
{
    const TopoDS_Shape solid = GetParam().make();
    // Taken before both writes, so that a change made to the shape by either of them shows up.
    const std::string before = Dump(solid);
    const Written plain = WriteShape(solid), inches = WriteShape(solid, InchesWithPCurves);
    EXPECT_TRUE(Dump(solid) == before) << "writing changed the shape";

    // Open CASCADE integrates badly beyond the knots of a periodic B-spline.
    const bool byMesh = std::string_view(GetParam().name).ends_with("Origin");
    ExpectSameSolid(plain, solid, byMesh);
    ExpectSameSolid(inches, solid, byMesh);
    ExpectSoundPCurves(inches, 25.4);
}

INSTANTIATE_TEST_SUITE_P(, SolidRoundTrip, testing::ValuesIn(SampleSolids()),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SolidRoundTripByLocation, MirrorsAndScales)
{
    const TopoDS_Shape cone = BRepPrimAPI_MakeCone(5, 2, 10, 4.0);
    gp_Trsf transformation;
    // A scale of -2 mirrors through the point and doubles the lengths, so the volume grows
    // eightfold.
    transformation.SetScale(gp_Pnt(1, 2, 3), -2.0);
    // The false lets the location carry a scale and a mirroring, which Moved would otherwise
    // reject with an exception.
    const Written file = WriteShape(cone.Moved(transformation, false), InchesWithPCurves);

    ExpectSameSolid(file, BRepBuilderAPI_Transform(cone, transformation, true));
    ExpectSoundPCurves(file, 25.4);
    // Conical faces have to keep same_sense true even though the solid is mirrored; other kinds
    // are free.
    for (const auto& face : file.All<STEPSchema_AdvancedFace>())
        EXPECT_TRUE(face->same_sense || !STEPSchema_As<STEPSchema_ConicalSurface>(face->face_geometry));
}

} // namespace
