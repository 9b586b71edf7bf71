/*
 * Tests a converter plug-in through the factory that is loaded from PLUGIN_PATH: recognising
 * files, making converters on several threads, and setting, saving and loading parameters. Each
 * fixture test loads a factory of its own, so parameters set in one test don't reach the next
 * through it. Parameter objects act as handles to shared state, and several tests depend on a
 * change made through one being seen, or not seen, through another.
 */
#include <Base/Base_ConverterExportedFactory.hpp>
#include <Base/Base_ReaderParametersImpl.hpp>
#include <Base/Base_Settings.hpp>
#include <Base/Base_WriterParametersImpl.hpp>
#include <ModelData/ModelData_Model.hpp>

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <thread>

using namespace orvek;

namespace {

using Bytes = std::vector<char>;

struct Plugin : testing::Test
{
    // A failed load leaves the pointer null. The fatal assertion here keeps the test body from
    // running and dereferencing it.
    void SetUp() override { ASSERT_TRUE(factory); }

    Bytes Saved(const Base_ReaderParameters& parameters) const
    {
        // Starts with bytes already in place. If saving appended to them, "old" would stand in
        // front of the data that the tests load back.
        Bytes bytes = {'o', 'l', 'd'};
        EXPECT_TRUE(factory->SaveReaderParameters(parameters, bytes));
        return bytes;
    }

    std::unique_ptr<Base_ConverterExportedFactory> factory = Base_ConverterExportedFactory::Load(PLUGIN_PATH);
};

} // namespace

TEST(PluginLoading, RefusesWhatIsNoPlugin)
{
    EXPECT_FALSE(Base_ConverterExportedFactory::Load("no such file"));
    EXPECT_FALSE(Base_ConverterExportedFactory::Load(CORE_PATH));
}

TEST_F(Plugin, RecognisesItsExtensions)
{
    // The cases cover upper case, a dot in a directory name, a name that isn't ASCII, an extension
    // that isn't the last, one that belongs to a directory, and a bare "stp" without a dot.
    const std::pair<const char*, bool> cases[] = {
        {"a.stp", true}, {"dir.x/零件.STEP", true}, {"a.stp.bak", false}, {"a.step/b", false}, {"stp", false}};
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(factory->RecognizeFileToRead(path), expected) << path;
        EXPECT_EQ(factory->RecognizeFileToWrite(path), expected) << path;
    }
    EXPECT_EQ(factory->CreateRecognizer()->ReadExtensions(), (std::vector<std::string>{".stp", ".step"}));
}

TEST_F(Plugin, MakesReadersAndWritersOnManyThreads)
{
    std::vector<std::thread> threads(8);
    for (std::thread& thread : threads)
        thread = std::thread([this] {
            const auto reader = factory->CreateReader();
            ModelData_Model model;
            // Nothing has been read yet, so the transfer must fail. The model stays empty, which
            // the writer below has to refuse with a reason.
            EXPECT_FALSE(reader->Transfer(model));
            std::istringstream file("ISO-10303-21;DATA;#1=DIRECTION('',(1.,0.));ENDSEC;END-ISO-10303-21;");
            EXPECT_TRUE(reader->ReadFile(file));

            const auto writer = factory->CreateWriter();
            EXPECT_FALSE(writer->Transfer(model));
            EXPECT_FALSE(writer->Info().FailureReason().IsEmpty());
            EXPECT_EQ(writer->TypeIds(), (std::vector{1, 112}));
        });
    // The lambdas use the fixture through `this`, and destroying a thread that is still joinable
    // ends the program, so all are joined here.
    for (std::thread& thread : threads)
        thread.join();
}

TEST_F(Plugin, RefusesTheParametersOfAnotherFormat)
{
    const Base_ReaderParameters foreign(std::make_shared<internal::Base_ReaderParametersImpl>());
    Bytes bytes;
    EXPECT_FALSE(factory->SetReaderParameters(foreign));
    EXPECT_FALSE(factory->SaveReaderParameters(foreign, bytes));
    EXPECT_FALSE(
        factory->SetWriterParameters(Base_WriterParameters(std::make_shared<internal::Base_WriterParametersImpl>())));
}

TEST_F(Plugin, ReadersShareTheParametersThatTheFactoryHadAtTheTime)
{
    const auto early = factory->CreateReader();
    // Comes from a second factory, so that switching off the repair doesn't touch the parameters
    // that `early` shares with the first.
    const Base_ReaderParameters other = Base_ConverterExportedFactory::Load(PLUGIN_PATH)->CreateReader()->Parameters();
    other.Repair() = false;
    ASSERT_TRUE(factory->SetReaderParameters(other));

    EXPECT_TRUE(early->Parameters().Repair());
    // Compares the implementation pointers: the new reader must use the very object that was set,
    // not an equal copy.
    EXPECT_EQ(factory->CreateReader()->Parameters().Impl(), other.Impl());
}

TEST_F(Plugin, TheByteFormRestoresEveryField)
{
    // The setting exists only while the second factory and its reader are made. `target` is
    // created after it is unset, so what the two have in common at the end must have come through
    // the bytes.
    Base_Settings::Default().SetValue(9010, 1);
    const Base_ReaderParameters source = Base_ConverterExportedFactory::Load(PLUGIN_PATH)->CreateReader()->Parameters();
    Base_Settings::Default().Unset(9010);
    source.Parallel() = source.Repair() = source.ReadPMI() = false;
    source.DelayedConversion() = source.SaveExternalReferencePaths() = true;
    source.SubshapeAttributes() = Base_ReaderParameters::Colors;

    const Bytes bytes = Saved(source);
    const std::string_view text(bytes.data(), bytes.size());
    EXPECT_NE(text.find("class orvek::internal::STEP_ReaderParametersImpl"), text.npos);
    // The expected end is 17 bytes without padding: two 4-byte integers, a flag at offset 8 and an
    // 8-byte double at offset 9. memcpy places the double there although the offset isn't aligned.
    const std::int32_t versionAndPreference[] = {1, 0};
    const double tolerance = 1e-7;
    char tail[17] = {};
    std::memcpy(tail, versionAndPreference, 8);
    tail[8] = true;
    std::memcpy(tail + 9, &tolerance, 8);
    EXPECT_TRUE(text.ends_with(std::string_view(tail, sizeof tail)));

    // Taken before the load, to show that loading changes the object that existing readers share
    // and doesn't just replace it for later ones.
    const Base_ReaderParameters target = factory->CreateReader()->Parameters();
    ASSERT_TRUE(factory->LoadReaderParameters(bytes));
    EXPECT_EQ(Saved(target), bytes);
    EXPECT_FALSE(target.Parallel() || target.Repair() || target.ReadPMI());
    EXPECT_TRUE(target.DelayedConversion() && target.SaveExternalReferencePaths());
    EXPECT_EQ(target.SubshapeAttributes(), Base_ReaderParameters::Colors);
}

TEST_F(Plugin, DamagedBytesLeaveTheParametersUnchanged)
{
    const Base_ReaderParameters parameters = factory->CreateReader()->Parameters();
    const Bytes defaults = Saved(parameters);
    parameters.Parallel() = false;
    // Saved after the change to Parallel, so that a load of the default bytes that took effect in
    // part can show in the final comparison.
    const Bytes before = Saved(parameters);

    // Tries every proper prefix, from no bytes at all to all but the last one.
    for (std::size_t size = 0; size < defaults.size(); ++size)
        EXPECT_THROW(factory->LoadReaderParameters({defaults.data(), size}), std::exception) << size;

    const std::size_t tag = std::string_view(defaults.data(), defaults.size()).find("class ");
    Bytes otherTag = defaults;
    // Bytes with a different tag are refused with false, whereas truncated bytes and the altered
    // lengths below must throw.
    otherTag[tag] = 'C';
    EXPECT_FALSE(factory->LoadReaderParameters(otherTag));
    for (const std::size_t lengthByte : {std::size_t(5), tag - 3}) {
        Bytes hugeString = defaults;
        hugeString[lengthByte] = 1;
        EXPECT_THROW(factory->LoadReaderParameters(hugeString), std::exception);
    }
    EXPECT_EQ(Saved(parameters), before);
}
