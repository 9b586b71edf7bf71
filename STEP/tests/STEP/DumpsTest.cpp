/*
 * Checks the STEP files written as a by-product of reading: one for each part, and one for each
 * face that cannot be converted. The tests build a file in memory, import it or call the file
 * tools, and then read the results back from a temporary folder. The fixture collects warnings
 * through the global logger. Folders are chosen through global settings, so teardown has to reset
 * both for the next test.
 */
#include <Base/Base_Logger.hpp>
#include <Base/Base_Settings.hpp>
#include <ModelData/ModelData_Assembly.hpp>
#include <ModelData/ModelData_PropertyTable.hpp>
#include <STEP/STEP_Settings.hpp>
#include <Support/Part21.hpp>
#include <Support/ProductFile.hpp>

#include <gtest/gtest.h>

#include <sstream>

namespace orvek::test {
namespace {

using Strings = std::vector<std::string>;

class Dumps : public testing::Test
{
protected:
    void SetUp() override
    {
        // The sink captures the fixture, so it must be gone before the fixture is destroyed.
        // Messages below a warning are left out, which makes the size of `log` a count of
        // warnings.
        Base_Logger::GlobalInstance().SetSink([this](const auto& entry) { log.emplace_back(entry.text); },
                                              Base_Logger::Warning);
    }

    void TearDown() override
    {
        Base_Logger::GlobalInstance().SetSink({});
        Base_Settings::Default().Unset(STEP_Settings::kPartsFolder);
        Base_Settings::Default().Unset(STEP_Settings::kFaultyFacesFolder);
    }

    static STEP_FileModelTools Tools(const ProductFile& file)
    {
        STEP_Reader reader;
        std::istringstream stream(file.Text());
        EXPECT_TRUE(reader.ReadFile(stream));
        return reader.CreateFileModelTools();
    }

    static ModelData_Model ReadBack(const Base_UTF16String& path)
    {
        STEP_Reader reader;
        ModelData_Model model;
        EXPECT_TRUE(reader.ReadFile(path) && reader.Transfer(model)) << path;
        return model;
    }

    //! A cube with two faces that cannot be converted.
    static ProductFile::Ref DamagedCube(ProductFile& file)
    {
        const auto cube = file.AddCube(1);
        const auto plane = file.Add("PLANE(''," + file.Axes() + ")");
        // Both faces have a bound without a loop. The first also lacks its surface, while the
        // second has a plane.
        file.Set(cube.faces[1], "ADVANCED_FACE('first',(" + file.Add("FACE_BOUND('',$,.T.)") + "),$,.T.)");
        file.Set(cube.faces[4], "ADVANCED_FACE('second',(" + file.Add("FACE_BOUND('',$,.T.)") + ")," + plane + ",.T.)");
        return cube.solid;
    }

    TemporaryFolder folder;
    Strings log;
};

TEST_F(Dumps, SavePerPartWritesEachPartOnceUnderASafeName)
{
    ProductFile file;
    const auto block = file.Representation({file.Solid(9)});
    const auto top = file.AddProduct("top", {file.MappedItem(block, file.Axes(), file.Axes(5))});
    int size = 0;
    // The names try path separators, a repeated name, a name equal to the one that a numbered
    // repeat would get, and an empty name.
    for (const char* name : {"../../x", "1/4-20 BOLT", "pin", "pin", "pin_2", ""}) {
        const auto part = file.AddProduct(name);
        file.Relate(part.representation,
                    file.Representation({file.Solid(++size)}, "ADVANCED_BREP_SHAPE_REPRESENTATION", file.Context(10)));
        // Each part is used twice, once with a placement and once without, but must be saved once.
        // The unit of 10 turns the sizes 1 to 6 into 10 to 60.
        file.Place(top, part, file.Axes(size));
        file.Use(top, part);
    }
    file.Use(top, file.Definition("shapeless"));

    const auto model = Tools(file).SavePerPart(folder / "a/b/parts");
    // Saving must give back the same structure as an ordinary import.
    EXPECT_EQ(Outline(model), Outline(Import(file)));

    Strings boxes;
    for (const auto& instance : model.Roots().at(0).As<ModelData_Assembly>().Instances()) {
        const auto properties = instance.Reference().Properties();
        const auto* path = properties.Find(ModelData_PropertyTable::ExternalFilenamePropertyName());
        // The first seven characters are the corner of the box, as in "0 0 0 +10", and what is
        // left is the size.
        boxes.push_back(path ? Boxes(ReadBack(std::get<Base_UTF16String>(*path))).at(0).substr(7) : "none");
    }
    // Two entries for each of the six parts, then the product without a shape, which has no file,
    // and last the mapped block of size 9.
    EXPECT_EQ(boxes, (Strings{"10", "10", "20", "20", "30", "30", "40", "40", "50", "50", "60", "60", "none", "9"}));

    const Strings files = folder.Files();
    // Six parts and the block give seven files, so the second use of a part adds none.
    EXPECT_EQ(files.size(), 7u);
    for (const std::string& name : files)
        EXPECT_EQ(std::filesystem::path(name).parent_path(), "a/b/parts");
    for (const char* name : {"pin.stp", "pin_2.stp", "unnamed_part.stp"})
        EXPECT_TRUE(std::filesystem::exists(folder / "a/b/parts" / name)) << name;
}

TEST_F(Dumps, ToolsAreEmptyOnlyWhenNothingWasRead)
{
    // A file without products still counts as read.
    EXPECT_FALSE(Tools(ProductFile()).IsEmpty());
    const auto tools = STEP_Reader().CreateFileModelTools();
    EXPECT_TRUE(tools.IsEmpty());
    EXPECT_TRUE(tools.SavePerPart(folder.Path()).IsEmpty());
}

TEST_F(Dumps, ATransferSavesThePartsWhenTheSettingNamesAFolder)
{
    ProductFile file;
    file.Place(file.AddProduct("top"), file.AddProduct("pin", {file.Solid(2)}), file.Axes(5));
    Base_Settings::Default().SetValue(STEP_Settings::kPartsFolder, Base_UTF16String(folder.Path()));

    EXPECT_EQ(Boxes(Import(file)), Strings{"5 0 0 +2"});
    // The assembly has no shape of its own, so only the pin is saved.
    EXPECT_EQ(folder.Files(), Strings{"pin.stp"});
}

TEST_F(Dumps, EachPartGetsAFolderOfItsOwnForItsFaultyFaces)
{
    constexpr std::size_t kParts = 6;
    ProductFile file;
    file.AddProduct("sound", {file.Solid(1)});
    // The parts share one name, so they cannot get separate folders by name alone. Each has two
    // cubes with two faulty faces.
    for (std::size_t i = 0; i < kParts; ++i)
        file.AddProduct("../../x", {DamagedCube(file), DamagedCube(file)}, file.Context(25.4));

    Base_Settings::Default().SetValue(STEP_Settings::kFaultyFacesFolder, Base_UTF16String(folder / "a/b/faces"));
    Import(file);
    // Reading a faulty face back would write it again, so the setting has to go before the files
    // are checked.
    Base_Settings::Default().Unset(STEP_Settings::kFaultyFacesFolder);

    const Strings files = folder.Files();
    // Six parts with four faulty faces each make 24 files; the part named "sound" adds none.
    ASSERT_EQ(files.size(), 4 * kParts);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::filesystem::path path = files[i];
        EXPECT_EQ(path.parent_path().parent_path(), "a/b/faces");
        // The numbering restarts in each folder. Even numbers are the first face of a cube and odd
        // ones the second.
        EXPECT_EQ(path.filename(), "FaultyFace_" + std::to_string(i % 4) + ".stp");
        EXPECT_EQ(Outline(ReadBack(folder / files[i])), i % 2 ? "second" : "first");
    }
    // The unit of the part must go with its faces, or they would be read back at another size.
    EXPECT_NE(folder.Read(files[1]).find("25.4"), std::string::npos);
}

TEST_F(Dumps, FailedWritesAreLogged)
{
    ProductFile file;
    file.AddProduct("part", {DamagedCube(file)});
    // A plain file stands where a folder is needed, so nothing can be written below it.
    const Base_UTF16String blocked = folder.Write("a file", "");

    // A part that could not be saved must not carry the name of a file.
    EXPECT_TRUE(Tools(file).SavePerPart(blocked).Roots().at(0).Properties().IsNull());
    EXPECT_EQ(log.size(), 1u);

    Base_Settings::Default().SetValue(STEP_Settings::kFaultyFacesFolder, blocked);
    Import(file);
    // The two faulty faces add a single warning to the one from before.
    EXPECT_EQ(log.size(), 2u);
}

} // namespace
} // namespace orvek::test
