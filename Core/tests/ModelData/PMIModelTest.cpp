/*
 * Feeds PMI tables and outlines with small known inputs and compares what comes out. One test
 * hands a table a provider that counts its own calls, which shows when the table asks for data and
 * when it lets the provider go. The other turns a composite 2D outline into polylines through a
 * plane and then a transformation, with values that can be worked out by hand.
 */
#include <ModelData/ModelData_PMIConverterImpl.hpp>
#include <ModelData/ModelData_PMITable.hpp>

#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <gtest/gtest.h>

namespace orvek {
namespace {

TEST(PMIModel, ProviderFeedsTheTableOnceAndBeforeLaterAdditions)
{
    struct NoteProvider : ModelData_PMITable::Provider
    {
        void Feed(ModelData_PMITable& table) const override
        {
            ++feeds;
            table.Add(ModelData_PMIData(ModelData_PMIType::Note, "fed"));
        }
        mutable int feeds = 0;
    };

    const auto provider = std::make_shared<NoteProvider>();
    ModelData_PMITable table;
    table.AddProvider(provider);
    EXPECT_EQ(provider->feeds, 0);

    table.Add(ModelData_PMIData(ModelData_PMIType::Datum, "added"));
    // Data with nothing set is not counted: the total stays at 2, the fed note and "added".
    table.Add(ModelData_PMIData());
    EXPECT_EQ(table.NumberOfPMIData(), 2u);
    EXPECT_EQ(ModelData_PMITable::PMIDataIterator(table).Next().Name(), "fed");
    EXPECT_EQ(provider->feeds, 1);
    // The local pointer is the last owner, so the table gives up its provider once fed.
    EXPECT_EQ(provider.use_count(), 1);
}

TEST(PMIModel, PlanarOutlinesAreLaidOnTheirPlane)
{
    ModelData_PMIPoly2dOutline strokes;
    strokes.Append({{0, 0}, {5, 7}});
    ModelData_PMICurve2dOutline curves;
    curves.Append(new Geom2d_Line(gp::OX2d()));
    curves.Append(new Geom2d_Circle(gp::OX2d(), 1e-3));
    ModelData_PMICompositeOutline outline;
    outline.Append(strokes);
    outline.Append(curves);

    gp_Trsf lift;
    lift.SetTranslation(gp_Vec(0, 0, 100));
    // The normal is X and the first axis Y, which makes the second axis Z. A point (u, v) lands at
    // (1, u, v), so (5, 7) becomes (1, 5, 7), and the lift takes it to (1, 5, 107).
    const ModelData_Plane side(gp_Ax3({1, 0, 0}, gp::DX(), gp::DY()));
    const ModelData_PolyLineSet lines = internal::ModelData_PMIConverterImpl::Convert(outline, side, lift);

    ASSERT_EQ(lines.NumberOfPolyLines(), 2u) << "the unbounded line is left out";
    EXPECT_EQ(lines.Coordinate(0, 1), ModelData_Point(1, 5, 107));
    // The bounds catch a circle this small being reduced to a few chords or cut far too finely.
    EXPECT_GT(lines.NumberOfVertices(1), 30u);
    EXPECT_LT(lines.NumberOfVertices(1), 200u);
    for (std::size_t i = 0; i < lines.NumberOfVertices(1); ++i)
        EXPECT_NEAR(lines.Coordinate(1, i).Distance({1, 0, 100}), 1e-3, 1e-12);
}

} // namespace
} // namespace orvek
