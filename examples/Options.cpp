/*
 * Turns the command line into settings for the reader and the writer and a small set of remaining
 * options. Tables map the words that an option accepts to values, and a single pass over the
 * arguments writes each setting straight into the parameter objects of the caller. The first bad
 * argument ends the pass, and the result is then empty.
 */
#include "Options.hpp"

#include <map>
#include <ostream>

using namespace orvek;

namespace {

// The keys are views of string literals, which last as long as the program. An argument can be
// looked up without a copy, and must match in case as well.
template <class T>
using Choices = std::map<std::string_view, T>;

const Choices<STEP_WriterParameters::SchemaType> kSchemas = {{"ap214", STEP_WriterParameters::AP214},
                                                             {"ap242", STEP_WriterParameters::AP242}};

const Choices<STEP_WriterParameters::ExternalReferencesModeType> kExternalModes = {
    {"parts", STEP_WriterParameters::ExternalParts}, {"all", STEP_WriterParameters::ExternalPartsAndAssemblies}};

// Short and full names lead to the same value. Whole words are compared, so "m", "mi" and "mil" do
// not get in each other's way.
const Choices<Base_LengthUnit> kUnits = {
    {"um", Base_LengthUnit::Micrometers}, {"micrometre", Base_LengthUnit::Micrometers},
    {"mm", Base_LengthUnit::Millimeters}, {"millimetre", Base_LengthUnit::Millimeters},
    {"cm", Base_LengthUnit::Centimeters}, {"centimetre", Base_LengthUnit::Centimeters},
    {"dm", Base_LengthUnit::Decimeters},  {"decimetre", Base_LengthUnit::Decimeters},
    {"m", Base_LengthUnit::Meters},       {"metre", Base_LengthUnit::Meters},
    {"km", Base_LengthUnit::Kilometers},  {"kilometre", Base_LengthUnit::Kilometers},
    {"in", Base_LengthUnit::Inches},      {"inch", Base_LengthUnit::Inches},
    {"ft", Base_LengthUnit::Feet},        {"foot", Base_LengthUnit::Feet},
    {"yd", Base_LengthUnit::Yards},       {"yard", Base_LengthUnit::Yards},
    {"mi", Base_LengthUnit::Miles},       {"mile", Base_LengthUnit::Miles},
    {"mil", Base_LengthUnit::Mils}};

} // namespace

// Parameters named before a bad argument have already been changed when nothing is returned. An
// option that is given twice keeps its last value.
std::optional<Options> ParseOptions(const std::vector<std::string_view>& arguments, STEP_ReaderParameters& reading,
                                    STEP_WriterParameters& writing)
{
    Options options;
    bool isValid = true;
    for (std::size_t i = 0; isValid && i < arguments.size(); ++i) {
        // Takes the following argument as the value and moves the index on, so that the loop does
        // not read it again. With "--unit" at index 2 and "cm" at 3, the loop goes on at 4. If the
        // option comes last, the range test fails before the element is touched.
        const auto chooseByNext = [&](const auto& choices, auto& parameter) {
            isValid = ++i < arguments.size() && choices.contains(arguments[i]);
            if (isValid)
                parameter = choices.at(arguments[i]);
        };

        // What no option matches is a path: the first is the input, the second the output, and a
        // third is an error. Unknown options are caught by their dash. An empty argument has to be
        // refused, since an empty input or output means that none was given yet.
        const std::string_view argument = arguments[i];
        if (argument == "--measure")
            options.measure = true;
        else if (argument == "--audit")
            options.audit = true;
        else if (argument == "--tree")
            options.tree = true;
        else if (argument == "--serial")
            reading.Parallel() = writing.Parallel() = false;
        else if (argument == "--all-representations")
            reading.PreferredBRepRepresentationType() = STEP_ReaderParameters::All;
        else if (argument == "--schema")
            chooseByNext(kSchemas, writing.SchemaVersion());
        else if (argument == "--external")
            chooseByNext(kExternalModes, writing.ExternalReferencesMode());
        else if (argument == "--unit")
            chooseByNext(kUnits, writing.LengthUnit());
        else if (argument == "--pcurves")
            writing.WritePCurves() = true;
        else if (argument.empty() || argument.starts_with('-') || !options.output.IsEmpty())
            isValid = false;
        else
            (options.input.IsEmpty() ? options.input : options.output) = argument;
    }
    // The input is required. The output may stay empty, which tells the caller that none was
    // named.
    return isValid && !options.input.IsEmpty() ? std::optional(options) : std::nullopt;
}

void PrintUsage(std::ostream& out)
{
    // The option names and units are repeated here by hand, so a change to the tables or to the
    // chain in ParseOptions needs one here too. ParseOptions sets no defaults itself: what is not
    // named keeps the value that the parameter objects came with.
    out << "usage: step_convert [options] INPUT [OUTPUT]\n"
           "  --measure               also print validity, volume, area, centroid and largest tolerances\n"
           "  --audit                 list the faces that the repair's final check passes and the analyzer rejects\n"
           "  --tree                  print the product structure and the semantic PMI\n"
           "  --serial                use one thread only\n"
           "  --all-representations   read every B-rep representation of a part, not only the best\n"
           "  --schema ap214|ap242    the schema of OUTPUT (default: ap242)\n"
           "  --external parts|all    write parts, or parts and assemblies, as files of their own\n"
           "  --unit NAME             the length unit of OUTPUT: um, mm (default), cm, dm, m, km, mil, in, ft, yd, "
           "mi,\n"
           "                          or a full name such as metre or inch\n"
           "  --pcurves               write the edges' curves in the parameter spaces of their faces\n";
}
