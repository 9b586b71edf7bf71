// Changes the valid faces of STEP files in ways to which the analyzer is sensitive, and reports each changed face that
// it rejects and the repair's final check passes.
//
//     step_face_check [--seed N] [--faces N] [--serial] FILE...

#include <Support/FaceChanges.hpp>

#include <Base/Base_Parallel.hpp>
#include <ModelData/ModelData_Model.hpp>
#include <STEP/STEP_Reader.hpp>

#include <BRepCheck_Analyzer.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <charconv>
#include <iostream>
#include <optional>
#include <string_view>
#include <unordered_set>

using namespace orvek;

namespace {

// Exit codes. main also returns kMissed when an exception ends the run, so a 1 alone doesn't prove
// that a face was missed.
constexpr int kMissed = 1;
constexpr int kBadUsage = 2;

struct Options
{
    std::uint64_t seed = 1;
    std::size_t faces = 3000;
    bool parallel = true;
    std::vector<std::string> files;
};

template <class Number>
bool ParseNumber(std::string_view text, Number& number)
{
    // The whole text has to be the number. For "12x" from_chars succeeds with 12 but stops at the
    // x, so the comparison with the end refuses it. Empty text and values too large for the type
    // come back as errors.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

std::optional<Options> ParseOptions(const std::vector<std::string_view>& arguments)
{
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--serial")
            options.parallel = false;
        else if (argument == "--seed") {
            // hasValue is tested first, so the index stays in range. The increment consumes the
            // value, which would otherwise be taken for a file name on the next pass.
            if (!hasValue || !ParseNumber(arguments[++i], options.seed))
                return {};
        } else if (argument == "--faces") {
            if (!hasValue || !ParseNumber(arguments[++i], options.faces))
                return {};
        } else if (argument.starts_with("--"))
            return {};
        else
            options.files.emplace_back(argument);
    }
    if (options.files.empty())
        return {};
    return options;
}

//! Each distinct part once, however often it is placed.
class Parts : public ModelData_Model::ElementVisitor
{
public:
    void operator()(const ModelData_Part& part) override
    {
        // The set only tells whether a part is new. The vector keeps the order of the visit, on
        // which the face numbers depend.
        if (mySeen.insert(part).second)
            parts.push_back(part);
    }

    std::vector<ModelData_Part> parts;

private:
    std::unordered_set<ModelData_Part, Base_HandleHash> mySeen;
};

// The analyzer may throw on bad geometry instead of giving a verdict. Such a face counts as
// invalid, and the exception doesn't leave the parallel loop that calls this.
bool IsValid(const TopoDS_Face& face)
{
    try {
        return BRepCheck_Analyzer(face).IsValid();
    } catch (const Standard_Failure&) {
        return false;
    }
}

//! The faces of a file that the analyzer accepts, and the number of each among all faces of the file's bodies.
struct FileFaces
{
    // The two vectors run in parallel: numbers[i] belongs to faces[i].
    std::vector<TopoDS_Face> faces;
    std::vector<int> numbers;
};

std::optional<FileFaces> ReadFaces(const std::string& path, bool parallel)
{
    STEP_Reader reader;
    reader.Parameters().Parallel() = parallel;
    ModelData_Model model;
    if (!reader.ReadFile(path) || !reader.Transfer(model))
        return {};

    Parts distinct;
    model.Accept(distinct);
    // The map holds a face once even if several bodies share it, regardless of orientation, and
    // numbers the faces from 1 in the order of insertion.
    TopTools_IndexedMapOfShape all;
    for (const ModelData_Part& part : distinct.parts)
        for (const ModelData_Body& body : part.BRepRepresentation().Get())
            TopExp::MapShapes(body, TopAbs_FACE, all);
    // One char per face, not std::vector<bool>, whose packed bits would make threads write to the
    // same byte.
    std::vector<char> isValid(static_cast<std::size_t>(all.Extent()));
    internal::Base_ParallelFor(parallel, isValid.size(), [&](std::size_t i) {
        isValid[i] = IsValid(TopoDS::Face(all(static_cast<int>(i) + 1)));
    });

    // Collecting after the parallel loop, in index order, keeps the result independent of how the
    // threads were scheduled.
    FileFaces result;
    for (int i = 1; i <= all.Extent(); ++i)
        if (isValid[static_cast<std::size_t>(i) - 1]) {
            result.faces.push_back(TopoDS::Face(all(i)));
            result.numbers.push_back(i);
        }
    return result;
}

int Run(const Options& options)
{
    std::vector<std::string> files;
    std::vector<FileFaces> read;
    for (const std::string& file : options.files) {
        std::optional<FileFaces> faces = ReadFaces(file, options.parallel);
        if (!faces) {
            std::cerr << "step_face_check: cannot read " << file << '\n';
            continue;
        }
        // Only files that were read get here, and both vectors grow together. One index therefore
        // serves files, read and groups, even after a skipped file.
        files.push_back(file);
        read.push_back(std::move(*faces));
    }

    std::vector<std::vector<TopoDS_Face>> groups;
    for (const FileFaces& faces : read)
        groups.push_back(faces.faces);
    const test::FaceCheckFigures figures =
        test::CheckChangedFaces(groups, options.faces, options.seed, options.parallel);
    std::cout << "faces changed: " << figures.changed << '\n'
              << "faces rejected by the analyzer: " << figures.rejected << '\n'
              << "faces doubted by the quick check: " << figures.doubted << '\n'
              << "faces missed: " << figures.missed << '\n';
    // A miss gives positions within the groups, which are turned back into a path and a face
    // number. If faces 1 and 3 of a file are valid, a miss with face 1 is printed as face 3, since
    // numbers is {1, 3}.
    for (const test::FaceMiss& miss : figures.misses)
        std::cout << "missed: " << files[miss.group] << " face " << read[miss.group].numbers[miss.face] << ": "
                  << miss.description << '\n';
    return figures.missed == 0 ? 0 : kMissed;
}

} // namespace

int main(int argc, char** argv)
{
    // A char** doesn't convert to a string_view, so the braces choose the constructor from two
    // iterators: all arguments after the program name.
    const std::optional<Options> options = ParseOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << "usage: step_face_check [--seed N] [--faces N] [--serial] FILE...\n";
        return kBadUsage;
    }
    try {
        return Run(*options);
    } catch (const std::exception& error) {
        std::cerr << "step_face_check: " << error.what() << '\n';
    } catch (const Standard_Failure& error) {
        std::cerr << "step_face_check: " << error.DynamicType()->Name() << '\n';
    }
    return kMissed;
}
