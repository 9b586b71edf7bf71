/*
 * Exercises the writing of complete Part 21 files, from the parameters through numbering to the
 * bytes on disk or in a stream. Point and Polyline build small entity graphs, Number turns their
 * roots into an export model, and Print formats that model to a string. Tests that compare two
 * outputs cut off the header with test::DataSection, because it carries a time stamp. Tests that
 * write to disk use a temporary folder and also list its files, so a file left behind by a write
 * makes them fail.
 */
#include <Base/Base_Settings.hpp>
#include <STEPSchema/STEPSchema.hpp>
#include <STEPWG/STEPWG_ModelBuilder.hpp>
#include <STEPWM/STEPWM_Formatter.hpp>

#include <Support/Part21.hpp>

#include <gtest/gtest.h>

#include <future>
#include <limits>
#include <regex>
#include <sstream>

namespace orvek::internal {
namespace {

using Root = boost::intrusive_ptr<STEPSchema_BaseEntity>;

boost::intrusive_ptr<STEPSchema_CartesianPoint> Point(double x)
{
    const auto point = STEPSchema_CartesianPoint::Create();
    point->coordinates = {x, 0.0};
    return point;
}

// Point i has i as its x coordinate, so a record shows which point it came from. A count of 0
// gives a polyline with an empty list.
boost::intrusive_ptr<STEPSchema_Polyline> Polyline(int pointCount)
{
    const auto polyline = STEPSchema_Polyline::Create();
    for (int i = 0; i < pointCount; ++i)
        polyline->points.push_back(Point(i));
    return polyline;
}

// Takes null and repeated roots as well; the numbering test at the end relies on that.
std::shared_ptr<STEPBase_ExportModel> Number(Base_Vector<Root> roots)
{
    STEPWG_ModelBuilder builder("");
    builder.roots = std::move(roots);
    return builder.Build();
}

std::string Print(const STEPBase_ExportModel& model, const STEP_WriterParameters& parameters = {})
{
    std::ostringstream stream;
    // EXPECT_TRUE does not stop the caller, so after a failed write the tests go on with whatever
    // text reached the stream.
    EXPECT_TRUE(STEPWM_Formatter(parameters).Format(model, stream));
    return stream.str();
}

TEST(WriterParameters, KeepTheSettingsOfTheTimeWhenTheyWereMade)
{
    Base_Settings& settings = Base_Settings::Default();
    settings.SetValue(9020, 1);
    settings.SetValue(9030, true);
    // The parameters read the settings while they are constructed. Both checks run after the
    // settings are unset, so they hold only if each object kept its own copy.
    const STEP_WriterParameters set;
    settings.Unset(9020);
    settings.Unset(9030);
    const STEP_WriterParameters unset;

    EXPECT_TRUE(set.Version() == STEP_WriterParameters::V1 && set.WritePCurves());
    EXPECT_TRUE(unset.Version() == STEP_WriterParameters::V2 && !unset.WritePCurves());
}

TEST(FileOutput, IsAWholePart21File)
{
    // The setting has to be false only while the parameters are constructed. Unsetting it right
    // afterwards keeps this process-wide state from leaking into other tests.
    Base_Settings::Default().SetValue(9025, false);
    STEP_WriterParameters parameters;
    Base_Settings::Default().Unset(9025);
    parameters.SchemaVersion() = STEP_WriterParameters::AP214;
    const test::TemporaryFolder folder;
    ASSERT_TRUE(STEPWM_Formatter(parameters).Format(*Number({Point(1.5)}), folder / "Maß.stp"));

    const std::regex timeStamp(R"(2\d{3}-[01]\d-[0-3]\dT[0-2]\d:[0-5]\d:[0-5]\d\+00:00)");
    EXPECT_EQ(std::regex_replace(folder.Read("Maß.stp"), timeStamp, "now"), R"(ISO-10303-21;
HEADER;
FILE_DESCRIPTION(('STEP Model'),'2;1');
FILE_NAME('Ma\X2\00DF\X0\.stp','now',(''),(''),'OrvEk','OrvEk','');
FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));
ENDSEC;
DATA;
#1=CARTESIAN_POINT('',(1.5,0.));
ENDSEC;
END-ISO-10303-21;
)");
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"Maß.stp"});
}

TEST(FileOutput, NamesAP242AndTheRecommendedPracticesByDefault)
{
    // A model without roots still gives a whole file, with an empty data section.
    const std::string file = Print(*Number({}));
    for (const char* expected : {
             "FILE_DESCRIPTION(('CAx-IF Rec.Pracs.---Model Styling and Organization---1.5---2016-08-15',"
             "'CAx-IF Rec.Pracs.---Geometric and Assembly Validation Properties---4.4---2016-08-17',"
             "'CAx-IF Rec.Pracs.---User Defined Attributes---1.5---2016-08-15',"
             "'CAx-IF Rec.Pracs.---External References---2.1---2005-01-19'),'2;1');",
             "FILE_SCHEMA(('AP242_MANAGED_MODEL_BASED_3D_ENGINEERING_MIM_LF { 1 0 10303 442 1 1 4 }'));",
             "DATA;\nENDSEC;",
         })
        EXPECT_NE(file.find(expected), std::string::npos) << expected;
}

TEST(FileOutput, IsTheSameOnAllCoresAsOnOne)
{
    // The polyline is #1 and point i is #(i + 2), so the last point, 39999, is #40001.
    const auto model = Number({Polyline(40'000)});
    STEP_WriterParameters serial;
    serial.Parallel() = false;
    const std::string expected = test::DataSection(Print(*model, serial));

    // Pins the end of the serial text first, as two outputs cut short in the same way would also
    // be equal.
    EXPECT_NE(expected.find("\n#40001=CARTESIAN_POINT('',(39999.,0.));\nENDSEC;"), std::string::npos);
    EXPECT_TRUE(test::DataSection(Print(*model)) == expected);
}

TEST(FileOutput, WritersThatShareEntitiesDoNotDisturbEachOther)
{
    const auto shared = Polyline(2000);
    shared->SetInstanceNumber(77);
    // Each file holds the 2001 shared entities and a private polyline of 1 + offset entities, from
    // 2002 records for offset 0 to 2009 for offset 7. The writers thus number different models
    // over the same entities at the same time.
    const auto write = [&](int offset) { return test::DataSection(Print(*Number({Polyline(offset), shared}))); };

    std::vector<std::future<std::string>> files;
    for (int offset = 0; offset < 8; ++offset)
        files.push_back(std::async(std::launch::async, write, offset));
    // Each concurrent result is compared with a second write of the same model on this thread.
    for (int offset = 0; offset < 8; ++offset)
        EXPECT_TRUE(files[offset].get() == write(offset));
    // The number set on the entity itself must survive, so writers have to keep theirs in the
    // export model.
    EXPECT_EQ(shared->InstanceNumber(), 77u);
}

TEST(FileOutput, AFailedWriteGivesItsReasonAndKeepsThePreviousFile)
{
    // Only the last of the 2000 points is bad, so the failure comes after many good records.
    const auto notFinite = Polyline(2000);
    notFinite->points.back() = Point(std::numeric_limits<double>::infinity());
    const auto badEnumerator = STEPSchema_SiUnit::Create();
    badEnumerator->name = static_cast<STEPSchema_SiUnitName>(99);

    const struct
    {
        Root root;
        const char* path;
        bool isCancelled;
        // Searched for as a part of the failure reason, so the text around it, such as a leading
        // path, may vary.
        const char* reason;
    } cases[] = {
        {notFinite, "old.stp", false, "CARTESIAN_POINT that holds a number that is not finite"},
        {badEnumerator, "old.stp", false, "SI_UNIT that holds a value outside its enumeration"},
        {Point(0), "old.stp", true, "Cancelled"},
        {Point(0), "missing/new.stp", false, "new.stp: No such file or directory"},
        {Point(0), ".", false, "Is a directory"},
    };
    const test::TemporaryFolder folder;
    folder.Write("old.stp", "previous");
    for (const auto& [root, path, isCancelled, reason] : cases) {
        // A new status for each case, so that a cancelled one does not affect the next.
        Base_ProgressStatus status;
        if (isCancelled)
            status.Cancel();
        STEPWM_Formatter formatter;
        formatter.SetProgressStatus(status);

        EXPECT_FALSE(formatter.Format(*Number({root}), folder / path)) << reason;
        EXPECT_NE(formatter.FailureReason().ToUTF8().find(reason), Base_String::npos) << formatter.FailureReason();
        // The listing also shows that no partial or temporary file stays beside the old one.
        EXPECT_EQ(folder.Files(), std::vector<std::string>{"old.stp"}) << reason;
        EXPECT_EQ(folder.Read("old.stp"), "previous") << reason;
    }
}

TEST(FileOutput, ReplacesAFileAndKeepsItsPermissions)
{
    namespace fs = std::filesystem;
    // Read and write for the owner alone, which is narrower than what a new file usually gets, so
    // the final check notices a replacement that takes default permissions.
    constexpr fs::perms kPrivate = fs::perms::owner_read | fs::perms::owner_write;
    const test::TemporaryFolder folder;
    const fs::path path = folder.Write("old.stp", "previous");
    fs::permissions(path, kPrivate);

    ASSERT_TRUE(STEPWM_Formatter().Format(*Number({Point(0)}), path));
    EXPECT_TRUE(folder.Read("old.stp").starts_with("ISO-10303-21;"));
    EXPECT_EQ(fs::status(path).permissions(), kPrivate);
}

TEST(FileOutput, AStreamThatRunsFullFailsTheWrite)
{
    // Has no overflow(), so the base class reports the end of file once the 1000 bytes are used
    // up, and the stream goes bad.
    struct SmallBuffer : std::streambuf
    {
        char bytes[1000];
        SmallBuffer() { setp(bytes, std::end(bytes)); }
    } buffer;
    std::ostream stream(&buffer);
    STEPWM_Formatter formatter;

    // Each of the 100 point records takes at least 31 characters, so the text is over three times
    // the size of the buffer.
    EXPECT_FALSE(formatter.Format(*Number({Polyline(100)}), stream));
    EXPECT_EQ(formatter.FailureReason(), "Cannot write to the stream");
}

TEST(Numbering, TakesEachEntityOnceInChainsAndLaddersOfAnyLength)
{
    // Every level refers twice to the one below, so the paths double with each level. A walk that
    // does not remember visited entities would not finish, and one that recurses per level would
    // need a stack 200,000 calls deep.
    constexpr std::size_t kLevels = 200'000;
    auto top = STEPSchema_TessellatedGeometricSet::Create();
    for (std::size_t level = 1; level < kLevels; ++level) {
        const auto parent = STEPSchema_TessellatedGeometricSet::Create();
        parent->children = {top, top};
        top = parent;
    }
    // The null root adds nothing and the repeated one is not counted again, which leaves one
    // entity per level.
    EXPECT_EQ(Number({top, nullptr, top})->Entities().size(), kLevels);
}

} // namespace
} // namespace orvek::internal
