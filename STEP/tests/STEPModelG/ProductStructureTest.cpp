/*
 * Builds product structures with ProductFile, imports them and checks the resulting tree,
 * placements and errors. Components are attached by usage occurrences, by mapped items or by both
 * at once, and cycles and very deep nesting are covered as well. Outline gives the tree as
 * parent(child,child), and Boxes one line for each placed body, with its lowest corner in
 * millimetres and its size. Tests that check errors pass in their own STEP_Reader and count them
 * after the import.
 */
#include <ModelData/ModelData_Assembly.hpp>
#include <ModelData/ModelData_Part.hpp>
#include <Support/ProductFile.hpp>

#include <gtest/gtest.h>

namespace orvek::test {
namespace {

using Strings = std::vector<std::string>;

constexpr const char* kCycle = "Cyclic product structure";

const std::vector<ModelData_Instance>& Instances(const ModelData_SceneGraphElement& assembly)
{
    return assembly.As<ModelData_Assembly>().Instances();
}

TEST(ProductStructure, SharesAPartBetweenItsOccurrences)
{
    ProductFile file;
    const auto wheel = file.AddProduct("wheel", {file.Solid(2)});
    const auto car = file.AddProduct("car");
    file.Place(car, wheel, file.Axes(10));
    // The quarter turn about z carries the cube's x range 0 to 2 over to y, and its y range to -2
    // to 0 in x, hence "-2 20 0 +2" below.
    file.Place(car, wheel, file.Axes(0, 20, 0, "0.,1.,0."));
    file.Place(car, wheel, file.Axes());
    file.Definition("manual");

    STEP_Reader reader;
    const auto model = Import(file, reader);
    EXPECT_EQ(Outline(model), "car(wheel,wheel,wheel) manual");
    EXPECT_EQ(Boxes(model), (Strings{"10 0 0 +2", "-2 20 0 +2", "0 0 0 +2"}));

    const auto& instances = Instances(model.Roots()[0]);
    // Occurrences of one product differ in placement alone, so the first and third refer to the
    // same part. A placement that moves nothing is expected to leave no transformation.
    EXPECT_EQ(instances[0].Reference(), instances[2].Reference());
    EXPECT_FALSE(instances[2].HasTransformation());
    // The car has a representation without bodies and the manual has no representation, which
    // gives one error each; the total of two rules out others.
    EXPECT_EQ(CountErrors(reader, "No bodies in representation"), 1u);
    EXPECT_EQ(CountErrors(reader, "No shape representations"), 1u);
    EXPECT_EQ(reader.Info().ImportErrors().size(), 2u);
}

TEST(ProductStructure, NamesProductsAndOccurrences)
{
    ProductFile file;
    const auto top = file.AddProduct("top");
    const auto formation =
        file.Add("PRODUCT_DEFINITION_FORMATION('',''," + file.Add("PRODUCT('','named','',())") + ")");
    const auto named = file.Add("PRODUCT_DEFINITION_WITH_ASSOCIATED_DOCUMENTS('',''," + formation + ",$,())");
    // The description names the instance whenever it is set, even if empty. Only an unset one,
    // `$`, falls back to the occurrence's 'name'.
    for (const std::string description : {"$", "''", "'described'"})
        file.Add("NEXT_ASSEMBLY_USAGE_OCCURRENCE('id','name'," + description + "," + top.definition + "," + named +
                 ",$)");

    const auto model = Import(file);
    // Must end the test on a mismatch, as three instances are indexed below.
    ASSERT_EQ(Outline(model), "top(named,named,named)");
    const auto& instances = Instances(model.Roots()[0]);
    EXPECT_EQ(instances[0].Name(), "name");
    EXPECT_EQ(instances[1].Name(), "");
    EXPECT_EQ(instances[2].Name(), "described");
}

TEST(ProductStructure, PlacesAComponentWhateverTheOrderAndTheUnits)
{
    for (const bool parentRepresentationFirst : {false, true}) {
        for (const bool parentAxesFirst : {false, true}) {
            // The child's point (20, 0, 0) mm is laid on the parent's (300, 0, 0) mm, with a quarter turn.
            ProductFile file;
            const auto childAxes = file.Axes(2);
            const auto child = file.AddProduct("child", {childAxes, file.Solid(1)}, file.Context(10));
            const auto parentAxes = file.Axes(3, 0, 0, "0.,1.,0.");
            const auto parent = file.AddProduct("parent", {parentAxes}, file.Context(100));
            // Each axis placement is an item of its own representation, so swapping either pair of
            // arguments must not change the result. The child's cube spans x from -20 to -10 and y
            // from 0 to 10 relative to its axes. The turn makes that x from -10 to 0 and y from
            // -20 to -10, and adding 300 to x gives "290 -20 0 +10".
            file.Placement(file.Use(parent, child), (parentRepresentationFirst ? parent : child).representation,
                           (parentRepresentationFirst ? child : parent).representation,
                           parentAxesFirst ? parentAxes : childAxes, parentAxesFirst ? childAxes : parentAxes);

            EXPECT_EQ(Boxes(Import(file)), Strings{"290 -20 0 +10"}) << parentRepresentationFirst << parentAxesFirst;
        }
    }
}

// An assembly has no place for bodies of its own, so they become a part with the assembly's name,
// listed before the components. This holds for solids and meshes alike.
TEST(ProductStructure, KeepsTheOwnGeometryOfAnAssembly)
{
    ProductFile file;
    const auto pin = file.AddProduct("pin", {file.Solid(1)});
    file.Place(file.AddProduct("block", {file.Solid(5)}), pin, file.Axes(7));
    file.Place(file.AddProduct("scan", {file.Mesh(3)}), pin, file.Axes(9));

    const auto model = Import(file);
    EXPECT_EQ(Outline(model), "block(block,pin) scan(scan,pin)");
    EXPECT_EQ(Boxes(model), (Strings{"0 0 0 +5", "7 0 0 +1", "mesh 0 0 0 +3", "9 0 0 +1"}));
}

TEST(MappedItems, CountWhereverTheyStandAmongTheItems)
{
    for (const bool mappedItemFirst : {false, true}) {
        ProductFile file;
        const auto pin = file.AddProduct("pin", {file.Solid(1)});
        // A mapped item that points to the representation of a product counts as an occurrence of
        // that product. The block's own solid is expected first in either item order.
        Strings items{file.Solid(5), file.MappedItem(pin.representation, pin.origin, file.Axes(7))};
        if (mappedItemFirst)
            std::swap(items[0], items[1]);
        file.Assign(file.Definition("block"), file.Representation(items));

        const auto model = Import(file);
        EXPECT_EQ(Outline(model), "block(block,pin)");
        EXPECT_EQ(Boxes(model), (Strings{"0 0 0 +5", "7 0 0 +1"}));
    }
}

TEST(MappedItems, MakeOnePartOfARepresentationWithoutAProduct)
{
    ProductFile file;
    const auto origin = file.Axes(1);
    const auto block = file.Representation({origin, file.Solid(2)}, "SHAPE_REPRESENTATION", file.Context(10));
    const auto row = file.Representation(
        {file.MappedItem(block, origin, file.Axes(0, 50)), file.MappedItem(block, origin, file.Axes(0, 80))});
    // Each representation is scaled by its own unit. The block's origin at x = 10 mm is laid on x
    // = 0, so its cube starts at -10, and the 3 in z here counts in units of 100 mm, giving 300.
    const auto top = file.AddProduct("top", {file.MappedItem(row, file.Axes(), file.Axes(0, 0, 3))}, file.Context(100));
    // The row is reached both through the mapped item and through this relationship, yet must
    // appear only once.
    file.Relate(top.representation, row);

    const auto model = Import(file);
    ASSERT_EQ(Outline(model), "top(shape(shape,shape))");
    EXPECT_EQ(Boxes(model), (Strings{"-10 50 300 +20", "-10 80 300 +20"}));
    const auto& blocks = Instances(Instances(model.Roots()[0])[0].Reference());
    EXPECT_EQ(blocks[0].Reference(), blocks[1].Reference());
}

TEST(MappedItems, AreFoundInAndLeadToRelatedRepresentations)
{
    constexpr const char* kBRep = "ADVANCED_BREP_SHAPE_REPRESENTATION";
    ProductFile file;
    const auto pin = file.AddProduct("pin");
    const auto bodies = file.Representation({file.Solid(1)}, kBRep);
    file.Relate(pin.representation, bodies);
    const auto top = file.AddProduct("top");
    // Takes both detours: the mapped item stands in a representation related to that of `top`, and
    // it maps the related bodies rather than the representation of `pin`. It must still be
    // recognised as an occurrence of `pin`.
    file.Relate(top.representation, file.Representation({file.MappedItem(bodies, pin.origin, file.Axes(4))}, kBRep));

    const auto model = Import(file);
    EXPECT_EQ(Outline(model), "top(pin)");
    EXPECT_EQ(Boxes(model), Strings{"4 0 0 +1"});
}

// A usage and a mapped item may describe the same occurrence, which must then appear once. The
// usage comes first in the result, followed by the mapped items that it has not absorbed.
TEST(MappedItems, MergeWithTheOccurrenceOfTheSameComponent)
{
    enum class Occurrence
    {
        // Has no position of its own, so it takes that of the first mapped item, 10.
        Unplaced,
        PlacedAtSecond,
        // Matches neither mapped item, so all three instances remain.
        PlacedElsewhere,
        // The usage has a shape of its own, whose representation holds the second mapped item, so
        // it is placed at 20.
        ShapeOfSecond
    };
    const std::pair<Occurrence, Strings> cases[] = {
        {Occurrence::Unplaced, {"10 0 0 +1", "20 0 0 +1"}},
        {Occurrence::PlacedAtSecond, {"20 0 0 +1", "10 0 0 +1"}},
        {Occurrence::PlacedElsewhere, {"30 0 0 +1", "10 0 0 +1", "20 0 0 +1"}},
        {Occurrence::ShapeOfSecond, {"20 0 0 +1", "10 0 0 +1"}},
    };
    for (const auto& [kind, expected] : cases) {
        ProductFile file;
        const auto pin = file.AddProduct("pin", {file.Solid(1)});
        const auto first = file.MappedItem(pin.representation, pin.origin, file.Axes(10));
        const auto second = file.MappedItem(pin.representation, pin.origin, file.Axes(20));
        const auto top = file.AddProduct("top", {first, second});
        if (kind == Occurrence::Unplaced) {
            file.Use(top, pin);
        } else if (kind == Occurrence::ShapeOfSecond) {
            const auto shape = file.Add("PRODUCT_DEFINITION_SHAPE('',''," + file.Use(top, pin) + ")");
            file.Add("SHAPE_DEFINITION_REPRESENTATION(" + shape + "," + file.Representation({second}) + ")");
        } else {
            file.Place(top, pin, file.Axes(kind == Occurrence::PlacedAtSecond ? 20 : 30));
        }
        EXPECT_EQ(Boxes(Import(file)), expected) << int(kind);
    }
}

TEST(MappedItems, ReportWhatTheyLack)
{
    ProductFile file;
    const auto pin = file.AddProduct("pin", {file.Solid(1)});
    // The first item has neither source nor target and adds nothing to the tree. The second lacks
    // only its target, so it is reported but the pin is kept.
    file.AddProduct("top", {file.Add("MAPPED_ITEM('',$,$)"), file.MappedItem(pin.representation, pin.origin, "$")});

    STEP_Reader reader;
    EXPECT_EQ(Outline(Import(file, reader)), "top(pin)");
    EXPECT_EQ(CountErrors(reader, "Invalid data"), 1u);
    EXPECT_EQ(CountErrors(reader, "Failed to place mapped item"), 1u);
}

// Without the root, `a` and `b` are both used by something, so no product is a natural start, and
// the tree is expected to begin at `a`. With it, `b` is entered first and `a` ends up as an empty
// assembly. Either way two usages are dropped: the one that closes the loop between `a` and `b`,
// and the use of `b` by itself.
TEST(UsageCycles, LoseOnlyTheUsageThatClosesThem)
{
    for (const bool hasRoot : {false, true}) {
        ProductFile file;
        const auto leaf = file.AddProduct("leaf", {file.Solid(1)});
        const auto a = file.AddProduct("a");
        const auto b = file.AddProduct("b");
        file.Use(a, b);
        file.Use(b, a);
        file.Use(b, b);
        file.Use(b, leaf);
        if (hasRoot)
            file.Use(file.AddProduct("root"), b);

        STEP_Reader reader;
        EXPECT_EQ(Outline(Import(file, reader)), hasRoot ? "root(b(a(),leaf))" : "a(b(leaf))");
        EXPECT_EQ(CountErrors(reader, kCycle), 2u);
    }
}

TEST(UsageCycles, AreStoppedInMappedItemsToo)
{
    ProductFile file;
    // The instance is reserved first because the representation that it maps contains the item
    // itself.
    const auto item = file.Reserve();
    const auto loop = file.Representation({item, file.Solid(1)});
    file.Set(item, "MAPPED_ITEM(''," + file.Add("REPRESENTATION_MAP(" + file.Axes() + "," + loop + ")") + "," +
                       file.Axes(5) + ")");
    file.AddProduct("top", {item});

    STEP_Reader reader;
    // The solid is placed once, at 5; going round the loop again would add boxes at 10, 15 and so
    // on.
    EXPECT_EQ(Boxes(Import(file, reader)), Strings{"5 0 0 +1"});
    EXPECT_EQ(CountErrors(reader, kCycle), 1u);
}

// Each level uses the one below twice, so the 20000 levels hold few products but 2^20000 paths to
// the leaf. An import that expanded every occurrence would never finish, and one that recursed for
// each level could exhaust the stack.
TEST(ProductStructure, TakesAnyDepthAndAnyAmountOfSharing)
{
    constexpr int kDepth = 20000;
    ProductFile file;
    auto child = file.AddProduct("leaf", {file.Solid(1)});
    for (int level = 0; level < kDepth; ++level) {
        const auto parent = file.Definition("level");
        file.Use(parent, child);
        file.Use(parent, child);
        child = parent;
    }

    const auto model = Import(file);
    ASSERT_EQ(model.Roots().size(), 1u);
    ModelData_SceneGraphElement element = model.Roots()[0];
    // Follows a single path in a loop, since a walk over the whole tree would meet every path.
    // Taking the second instance shows that both usages were kept.
    for (int level = 0; level < kDepth; ++level)
        element = Instances(element).at(1).Reference();
    EXPECT_EQ(element.As<ModelData_Part>().BRepRepresentation().Get().Size(), 1u);
}

} // namespace
} // namespace orvek::test
