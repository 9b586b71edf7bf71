/*
 * Converts one file of sample solids from several threads and through cancelled runs, and demands
 * the same data section as a single serial read and write. The fixture makes that reference anew
 * for each test: it writes the samples, reads them back and writes them again, so the tests
 * compare like with like. Write and Read use a fresh writer or reader per call, so the threads
 * share just the input text or a const model.
 */
#include "SampleShapes.hpp"

#include <STEP/STEP_Reader.hpp>
#include <STEP/STEP_Writer.hpp>

#include <gtest/gtest.h>

#include <future>
#include <sstream>

using namespace orvek;
using namespace orvek::test;

namespace {

constexpr int kThreads = 8;

std::string Write(const ModelData_Model& model, bool parallel = true)
{
    STEP_Writer writer;
    writer.Parameters().Parallel() = parallel;
    std::ostringstream text;
    // Transfer has to succeed before the file is written. The check is not fatal, as an ASSERT
    // cannot stand in a function that returns a value.
    EXPECT_TRUE(writer.Transfer(model) && writer.WriteFile(text)) << writer.Info().FailureReason();
    return text.str();
}

ModelData_Model Read(const std::string& file, const STEP_ReaderParameters& parameters = {})
{
    STEP_Reader reader;
    reader.Parameters() = parameters;
    std::istringstream text(file);
    ModelData_Model model;
    EXPECT_TRUE(reader.ReadFile(text) && reader.Transfer(model)) << reader.Info().FailureReason();
    return model;
}

//! Cancels from within the observer, once the work is that far.
void CancelAt(Base_ProgressStatus& status, double fraction)
{
    // The observer refers to the status, which must outlive the work; the fraction is copied.
    status.SetObserver([&status, fraction](double done) {
        if (done >= fraction)
            status.Cancel();
    });
}

//! A file with every sample solid, and what becomes of it in one serial read and write.
struct Concurrency : testing::Test
{
    Concurrency()
    {
        ModelData_Assembly assembly("samples");
        for (const SampleSolid& solid : SampleSolids()) {
            ModelData_Part part(ModelData_BRepRepresentation(solid.make()), solid.name);
            part.SetAppearance(ModelData_Appearance(ModelData_Color(1, 0, 0)));
            assembly.AddInstance(part);
        }
        ModelData_Model model;
        model.AddRoot(assembly);
        file = Write(model, false);

        const STEP_ReaderParameters serial;
        serial.Parallel() = false;
        expected = DataSection(Write(Read(file, serial), false));
    }

    void ExpectFromEveryThread(const std::function<std::string()>& convert) const
    {
        std::vector<std::future<std::string>> results;
        // The async policy forces a thread per call, and the futures are kept for a second loop,
        // since waiting on them here would run the conversions one by one.
        for (int i = 0; i < kThreads; ++i)
            results.push_back(std::async(std::launch::async, convert));
        for (auto& result : results)
            EXPECT_TRUE(DataSection(result.get()) == expected);
    }

    std::string file;
    std::string expected;
};

} // namespace

TEST_F(Concurrency, ReadersAndWritersSideBySideGiveTheSameFileAsOneAlone)
{
    ExpectFromEveryThread([&] { return Write(Read(file)); });
}

TEST_F(Concurrency, WritersShareAModelThatIsStillToBeConverted)
{
    const STEP_ReaderParameters delayed;
    delayed.DelayedConversion() = true;
    const ModelData_Model model = Read(file, delayed);
    ExpectFromEveryThread([&] { return Write(model); });
}

TEST_F(Concurrency, AReadThatIsCancelledWhileConvertingLosesNothing)
{
    for (const double fraction : {0.25, 0.5, 0.75}) {
        STEP_Reader reader;
        CancelAt(reader.ProgressStatus(), fraction);
        std::istringstream text(file);
        ModelData_Model model;
        // Reading has to succeed with the observer in place, so the cancellation must fall into
        // Transfer.
        ASSERT_TRUE(reader.ReadFile(text));
        EXPECT_FALSE(reader.Transfer(model));
        EXPECT_TRUE(DataSection(Write(model)) == expected) << fraction;
    }
}

TEST_F(Concurrency, ACancelledWriteLeavesTheModelAndTheOldFile)
{
    const ModelData_Model model = Read(file);
    const TemporaryFolder folder;
    const auto path = folder.Write("out.stp", "old");
    for (const double fraction : {0.1, 0.5, 0.71}) {
        STEP_Writer writer;
        CancelAt(writer.ProgressStatus(), fraction);
        // Either step may be the one that is cancelled; in both cases the old file has to stay
        // alone in the folder with its content.
        EXPECT_FALSE(writer.Transfer(model) && writer.WriteFile(path)) << fraction;
        EXPECT_EQ(folder.Files(), std::vector<std::string>{"out.stp"});
        EXPECT_TRUE(folder.Read("out.stp") == "old") << fraction;
    }
    // The same model went through the cancelled attempts above and must still give the full
    // result.
    EXPECT_TRUE(DataSection(Write(model)) == expected);
}
