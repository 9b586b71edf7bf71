/*
 * Builds small STEP files in memory, runs them through STEP_Reader and compares the outline,
 * boxes, error records and missing-file list that come out. Control runs from ReadFile, which
 * parses a path, a stream or what a provider opens, to Transfer, which fills a model; Info then
 * tells what went wrong in either. The first group of tests is about the reader's own state over
 * several calls, its progress and cancelling. The second is about files that link to other files,
 * which are found from the folder of the first one.
 */
#include <ModelData/ModelData_Assembly.hpp>
#include <ModelData/ModelData_PropertyTable.hpp>
#include <Support/Part21.hpp>
#include <Support/ProductFile.hpp>

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace orvek::test {
namespace {

using Strings = std::vector<std::string>;

// The solid's records go into the file before the product that refers to them. A part of size 2 at
// the origin shows up in Boxes as "0 0 0 +2".
ProductFile PartFile(const std::string& name, double size)
{
    ProductFile file;
    file.AddProduct(name, {file.Solid(size)});
    return file;
}

//! An assembly whose components lie in other files, 10 mm apart.
ProductFile AssemblyFile(const std::string& name, const Strings& links)
{
    ProductFile file;
    const auto assembly = file.AddProduct(name);
    // The shift starts at 10 and not at 0, so that a lost placement would show: the first three
    // links land at x = 10, 20 and 30.
    for (std::size_t i = 0; i < links.size(); ++i)
        file.Place(assembly, file.Link(links[i]), file.Axes(10.0 * double(i + 1)));
    return file;
}

// Uses EXPECT because ASSERT cannot stand in a function that returns a value. After a failure the
// test therefore goes on with whatever the model holds, and Transfer is skipped if reading failed.
ModelData_Model Read(STEP_Reader& reader, const std::filesystem::path& path)
{
    ModelData_Model model;
    EXPECT_TRUE(reader.ReadFile(path) && reader.Transfer(model)) << reader.Info().FailureReason();
    return model;
}

// Looks into the first root, which has to be an assembly. The result is a reference, so keep the
// model alive while it is in use.
const ModelData_Instance& Instance(const ModelData_Model& model, std::size_t index)
{
    return model.Roots().at(0).As<ModelData_Assembly>().Instances().at(index);
}

// A failed ReadFile must not disturb what an earlier one has read, and before the first success
// there is nothing to transfer.
TEST(Reader, KeepsTheLastFileThatItCouldRead)
{
    const TemporaryFolder folder;
    folder.Write("a/part.stp", PartFile("part", 1).Text());
    const auto good = folder.Write("a/top.stp", AssemblyFile("top", {"part.stp"}).Text());

    STEP_Reader reader;
    reader.Parameters().SaveExternalReferencePaths() = true;
    ModelData_Model model;
    EXPECT_FALSE(reader.ReadFile(folder / "missing.stp"));
    EXPECT_EQ(reader.Info().FailureReason(), "Cannot open " + Base_UTF16String(folder / "missing.stp"));
    EXPECT_FALSE(reader.Transfer(model));

    ASSERT_TRUE(reader.ReadFile(good));
    // The unreadable file has the same name as the linked part but lies in folder b, so the path
    // checked at the end tells the two apart.
    EXPECT_FALSE(reader.ReadFile(folder.Write("b/part.stp", "no STEP")));
    // Transfer adds to the model instead of replacing its content, so two calls leave the root
    // twice.
    ASSERT_TRUE(reader.Transfer(model) && reader.Transfer(model));
    ASSERT_EQ(Outline(model), "top(part) top(part)");

    const auto properties = Instance(model, 0).Reference().Properties();
    const auto* path = properties.Find(ModelData_PropertyTable::ExternalFilenamePropertyName());
    ASSERT_TRUE(path);
    EXPECT_EQ(std::get<Base_UTF16String>(*path), Base_UTF16String(folder / "a/part.stp"));
}

// With delayed conversion a body is made when it is first asked for, here by Boxes, after the
// reader has gone.
TEST(Reader, DelayedPartsOutliveIt)
{
    ProductFile file = PartFile("part", 2);
    file.AddProduct("broken", {file.Add("MANIFOLD_SOLID_BREP('',$)")});

    ModelData_Model survivor;
    {
        STEP_Reader reader;
        reader.Parameters().DelayedConversion() = true;
        const auto model = Import(file, reader);
        // The broken solid lacks its shell and would give an error on conversion. An empty list
        // here shows that nothing has been converted yet.
        EXPECT_TRUE(reader.Info().ImportErrors().empty());
        for (const auto& root : model.Roots())
            survivor.AddRoot(root);
    }
    EXPECT_EQ(Boxes(survivor), Strings{"0 0 0 +2"});
}

TEST(Reader, LeavesAUsableModelWhenCancelled)
{
    ProductFile file;
    for (int i = 0; i < 20; ++i)
        file.AddProduct("part", {file.Solid(1), file.Solid(2)});

    STEP_Reader reader;
    // ReadFile is expected to succeed, so the cancel has to fall into Transfer. The mark of 0.4
    // lies beyond the 0.2 at which reading ends in the progress test below when conversion is not
    // delayed.
    reader.ProgressStatus().SetObserver([&](double done) {
        if (done > 0.4)
            reader.ProgressStatus().Cancel();
    });
    std::istringstream stream(file.Text());
    ASSERT_TRUE(reader.ReadFile(stream));

    ModelData_Model model;
    EXPECT_FALSE(reader.Transfer(model));
    // Twenty products of two solids give 40 boxes: cancelling ends Transfer early, but drops no
    // body and counts as no import error.
    EXPECT_EQ(Boxes(model).size(), 40u);
    EXPECT_TRUE(reader.Info().ImportErrors().empty());

    // The cancelled state lasts: a further Transfer fails too and leaves its model empty.
    ModelData_Model untouched;
    EXPECT_FALSE(reader.Transfer(untouched));
    EXPECT_TRUE(untouched.IsEmpty());
}

TEST(Reader, ParsingIsMostOfTheProgressOnlyWhenConversionIsDelayed)
{
    // Each pair holds the setting and the progress expected when ReadFile returns. The observer
    // keeps the last value reported, so Transfer must also end with exactly 1.
    for (const auto& [delayed, share] : {std::pair(false, 0.2), std::pair(true, 0.9)}) {
        double progress = 0.0;
        STEP_Reader reader;
        reader.Parameters().DelayedConversion() = delayed;
        reader.ProgressStatus().SetObserver([&](double done) { progress = done; });

        std::istringstream stream(PartFile("part", 1).Text());
        ASSERT_TRUE(reader.ReadFile(stream));
        EXPECT_DOUBLE_EQ(progress, share);
        ModelData_Model model;
        ASSERT_TRUE(reader.Transfer(model));
        EXPECT_DOUBLE_EQ(progress, 1.0);
    }
}

TEST(ReferencedFiles, ReportTheirOwnMalformedRecords)
{
    const TemporaryFolder folder;
    const auto part = folder.Write("part.stp", Part21File("#1=rubbish;"));

    STEP_Reader reader;
    ASSERT_TRUE(reader.ReadFile(folder.Write("top.stp", AssemblyFile("top", {"part.stp"}).Text())));
    ASSERT_EQ(reader.Info().ImportErrors().size(), 1u);
    // The location names the linked file and counts lines within it, and the record is there
    // before any Transfer.
    EXPECT_EQ(reader.Info().ImportErrors()[0].location, Base_UTF16String(part) + ", line 4");
}

TEST(ReferencedFiles, TakeThePlaceOfTheirProducts)
{
    // One link to this file must bring in both of its products, each at the place of the link.
    ProductFile pair = PartFile("left", 2);
    pair.AddProduct("right", {pair.Solid(3)});

    // Names count from the first file's folder, also in a file that lies elsewhere.
    const TemporaryFolder folder;
    folder.Write("sub/pin.stp", PartFile("pin", 1).Text());
    // Part 21 writes a backslash in a string as two, so the link reads sub\pin.stp. It must be
    // taken as a folder and a name, and not be looked for in sub/sub.
    folder.Write("sub/unit.stp", AssemblyFile("unit", {R"(sub\\pin.stp)"}).Text());
    folder.Write("pair.stp", pair.Text());
    const auto top = AssemblyFile("top", {"sub/unit.stp", "./sub/pin.stp", "pair.stp"});

    STEP_Reader reader;
    const auto model = Read(reader, folder.Write("top.stp", top.Text()));
    // The first pin is moved twice, by 10 within unit and by 10 within top, and so meets the
    // second one, which is placed at 20.
    EXPECT_EQ(Boxes(model), (Strings{"20 0 0 +1", "20 0 0 +1", "30 0 0 +2", "30 0 0 +3"}));
    // Two spellings of one path must lead to one shared element, not to two equal copies.
    EXPECT_EQ(Instance(model, 0).Reference().As<ModelData_Assembly>().Instances().at(0).Reference(),
              Instance(model, 1).Reference());
    // The path is stored as a property when SaveExternalReferencePaths is set, as in the first
    // test; here it is not.
    EXPECT_TRUE(Instance(model, 1).Reference().Properties().IsNull());
    EXPECT_TRUE(reader.Info().MissingExternalFiles().empty());
}

TEST(ReferencedFiles, AreRecordedWhenMissingOrUnreadable)
{
    const TemporaryFolder folder;
    folder.Write("damaged.stp", "no STEP");
    ProductFile top = AssemblyFile("top", {"missing.stp", "damaged.stp"});
    // These two links are placed in no assembly and so become roots of the model.
    top.Link("first.stp");
    top.Link("second.stp");

    STEP_Reader reader;
    const auto model = Read(reader, folder.Write("top.stp", top.Text()));
    EXPECT_EQ(Outline(model), "top(link,link) link link");
    EXPECT_TRUE(reader.Info().FailureReason().IsEmpty());

    using Paths = std::vector<Base_UTF16String>;
    const auto missing = reader.Info().MissingExternalFiles();
    // Each placed link has its own entry with its instance. The two roots share the third entry,
    // which has no element. A file that exists but cannot be read counts as missing too.
    ASSERT_EQ(missing.size(), 3u);
    EXPECT_EQ(missing[0].element, Instance(model, 0));
    EXPECT_EQ(missing[0].paths, Paths{folder / "missing.stp"});
    EXPECT_EQ(missing[1].paths, Paths{folder / "damaged.stp"});
    EXPECT_TRUE(missing[2].element.IsNull());
    EXPECT_EQ(missing[2].paths, (Paths{folder / "first.stp", folder / "second.stp"}));
}

TEST(ReferencedFiles, AreNamedByTheirSourceOnlyWithoutAnId)
{
    const TemporaryFolder folder;
    folder.Write("pin.stp", PartFile("pin", 1).Text());
    ProductFile top;
    const auto assembly = top.AddProduct("top");
    // Both names are given here and just the first one exists, so going by the second would leave
    // a record of a missing file.
    top.Use(assembly, top.Link("pin.stp", "missing.stp"));
    top.Use(assembly, top.Link("", "pin.stp"));

    STEP_Reader reader;
    EXPECT_EQ(Outline(Read(reader, folder.Write("top.stp", top.Text()))), "top(pin,pin)");
    EXPECT_TRUE(reader.Info().MissingExternalFiles().empty());
}

TEST(ReferencedFiles, DecideFirstWhetherALayerOfTheirNameIsShown)
{
    const auto layered = [](ProductFile& file, const ProductFile::Ref& item, const char* name, bool isHidden) {
        const auto layer = file.Add("PRESENTATION_LAYER_ASSIGNMENT('" + std::string(name) + "','',(" + item + "))");
        if (isHidden)
            file.Add("INVISIBILITY((" + layer + "))");
    };
    const TemporaryFolder folder;
    ProductFile pin;
    const auto pinSolid = pin.Solid(1);
    pin.AddProduct("pin", {pinSolid});
    layered(pin, pinSolid, "shared", true);
    folder.Write("pin.stp", pin.Text());

    ProductFile top = AssemblyFile("top", {"pin.stp"});
    const auto topSolid = top.Solid(2);
    top.AddProduct("block", {topSolid});
    // Both files have a layer called shared, hidden in pin.stp and shown here. One layer must
    // result, hidden as in the linked file.
    layered(top, topSolid, "shared", false);
    layered(top, topSolid, "own", false);

    STEP_Reader reader;
    const auto model = Read(reader, folder.Write("top.stp", top.Text()));
    std::string layers;
    for (const ModelData_Layer& layer : model.Layers())
        layers += (layer.IsVisible() ? "+" : "-") + layer.Name().ToUTF8();
    EXPECT_EQ(layers, "-shared+own");
}

TEST(ReferencedFiles, ComeFromTheCallersStreamsOnceEachEvenInACycle)
{
    const std::map<Base_UTF16String, std::string> texts = {
        {"db/a.stp", AssemblyFile("a", {"b.stp", "pin.stp"}).Text()},
        {"db/b.stp", AssemblyFile("b", {"a.stp", "pin.stp"}).Text()},
        {"db/pin.stp", PartFile("pin", 1).Text()},
    };
    int opened = 0;
    const auto provider = [&](const Base_UTF16String& path) {
        ++opened;
        // The map is keyed by full path, so at() throws unless b.stp has been completed to
        // db/b.stp from the first file's folder.
        return std::make_shared<std::istringstream>(texts.at(path));
    };

    STEP_Reader reader;
    ModelData_Model model;
    ASSERT_TRUE(reader.ReadFile(provider, "db/a.stp") && reader.Transfer(model));
    // The link from b back to a is left out with one error, while the rest of b stays.
    EXPECT_EQ(Outline(model), "a(b(pin),pin)");
    EXPECT_EQ(CountErrors(reader, "Cyclic file reference"), 1u);
    // The first file also comes through the provider, and the pin is opened once although two
    // files link to it.
    EXPECT_EQ(opened, 3);
}

TEST(ReferencedFiles, DoNotMultiplyThroughRootsThatAreLinks)
{
    constexpr int kFiles = 40;
    const TemporaryFolder folder;
    folder.Write(std::to_string(kFiles), PartFile("pin", 1).Text());
    for (int i = 0; i < kFiles; ++i) {
        ProductFile file;
        // Two links to the next file would double the pin at each of 40 steps, to 2^40 copies, if
        // roots were not shared. The link to 0 adds a cycle at each step.
        for (const int next : {i + 1, i + 1, 0})
            file.Link(std::to_string(next));
        folder.Write(std::to_string(i), file.Text());
    }

    STEP_Reader reader;
    EXPECT_EQ(Boxes(Read(reader, folder / "0")), Strings{"0 0 0 +1"});
}

} // namespace
} // namespace orvek::test
