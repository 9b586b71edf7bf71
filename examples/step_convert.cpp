// Reads a STEP file, prints figures about its model, and writes the model out again if asked to.

#include "Console.hpp"
#include "Figures.hpp"
#include "Options.hpp"
#include "Tree.hpp"

#include <STEP/STEP_Reader.hpp>
#include <STEP/STEP_Writer.hpp>

#include <Standard_Failure.hxx>

#include <chrono>
#include <iostream>

using namespace orvek;

namespace {

// Exit statuses: 1 when an exception reaches main, 2 when ParseOptions gives no options. Success
// is 0.
constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

//! Runs a step of a reader or a writer and returns its seconds. A failure is thrown, with its reason.
template <class Converter, class Step>
double Run(const char* title, Converter& converter, const Step& step)
{
    const ProgressBar bar(title, converter.ProgressStatus());
    const auto start = std::chrono::steady_clock::now();
    // Steps report failure by returning false. Turning that into an exception ends Convert at
    // once, so no later step works on an incomplete model. The exception copies the text, so the
    // temporary UTF-8 string need not outlive this statement.
    if (!step())
        throw std::runtime_error(converter.Info().FailureReason().ToUTF8().Data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Convert(const Options& options, STEP_Reader& reader, STEP_Writer& writer)
{
    ModelData_Model model;
    const double parseSeconds = Run("parsing", reader, [&] { return reader.ReadFile(options.input); });
    const double convertSeconds = Run("converting", reader, [&] { return reader.Transfer(model); });
    // Reached after both steps returned true, so these errors belong to an import that otherwise
    // succeeded.
    PrintImportErrors(reader.Info());

    if (options.tree)
        PrintTree(model, std::cout);
    PrintFigures(model, options.measure, options.audit, reader.Parameters().Parallel(), std::cout);
    std::cout << "import errors: " << reader.Info().ImportErrors().size() << '\n'
              << "parse seconds: " << parseSeconds << '\n'
              << "convert seconds: " << convertSeconds << '\n';
    if (options.output.IsEmpty())
        return;

    // One timing covers both calls, and && keeps WriteFile from running when Transfer fails.
    const double writeSeconds =
        Run("writing", writer, [&] { return writer.Transfer(model) && writer.WriteFile(options.output); });
    PrintExportErrors(writer.Info());
    std::cout << "export errors: " << writer.Info().ExportErrors().size() << '\n'
              << "write seconds: " << writeSeconds << '\n';
}

int Fail(const char* reason)
{
    std::cerr << "step_convert: " << reason << '\n';
    return kFailed;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        STEP_Reader reader;
        STEP_Writer writer;
        // ParseOptions is given the parameters of these very objects, so both must exist first and
        // then go on to Convert. Starting at argv + 1 leaves out the program name.
        const auto options = ParseOptions({argv + 1, argv + argc}, reader.Parameters(), writer.Parameters());
        if (!options) {
            PrintUsage(std::cerr);
            return kBadUsage;
        }
        Convert(*options, reader, writer);
        return 0;
    } catch (const std::exception& error) {
        return Fail(error.what());
    } catch (const Standard_Failure& error) {
        // An empty message would leave nothing after the prefix, so the name of the exception's
        // type is printed instead.
        return Fail(*error.GetMessageString() ? error.GetMessageString() : error.DynamicType()->Name());
    }
}
