/*
 * Writes a model in two stages. Transfer converts the parts and the product structure into a tree
 * of files, and either WriteFile names that tree's files and prints them. A transfer must have
 * succeeded before the first write; its result stays in myFiles, so it can be written more than
 * once.
 */
#include <STEP/STEP_Writer_Private.hpp>

#include <Base/Base_ProgressScope.hpp>
#include <STEPBase/STEPBase_Helper.hpp>
#include <STEPModelWG/STEPModelWG_ProductStructureVisitorWithConverter.hpp>
#include <STEPWG/STEPWG_ModelBuilder.hpp>
#include <STEPWM/STEPWM_Formatter.hpp>

#include <algorithm>
#include <ostream>

namespace orvek::internal {
namespace {

constexpr const char* kNothingTransferred = "No model has been transferred";

} // namespace

STEP_Writer_Private::STEP_Writer_Private()
{
    STEPBase_Helper::InitStatic();
}

bool STEP_Writer_Private::Transfer(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter)
{
    if (model.IsEmpty())
        return myInfo->Fail("The model is empty");

    ModelG_WriterHelper::PartList parts;
    ModelG_WriterHelper::AccumulateParts(model, filter, parts);
    STEPModelWG_ProductStructureConverter converter(myParameters.Impl(), myInfo, myStatus);
    auto files = Base_MakeShared<STEPModelWG_FileTree>(converter.Contexts().ApplicationProtocolDefinition);
    STEPModelWG_ProductStructureVisitorWithConverter visitor(converter, *files);
    // The parts are converted before the visitor walks the structure with the same converter, and
    // the walk is skipped if the conversion returns false.
    if (!converter.MapParts(parts) || !visitor.Visit(model, filter))
        return myInfo->Fail("Cancelled");

    // The tree is built in a local and stored only here, so a failed or cancelled transfer leaves
    // the previous result ready to be written.
    myFiles = std::move(files);
    return true;
}

template <class Target>
bool STEP_Writer_Private::WriteOneFile(const STEPWG_ModelBuilder& file, Target& target,
                                       const Base_ProgressStatus& status)
{
    STEPWM_Formatter formatter(myParameters);
    formatter.SetProgressStatus(status);
    return formatter.Format(*file.Build(), target) || myInfo->Fail(formatter.FailureReason());
}

bool STEP_Writer_Private::WriteFile(std::ostream& stream)
{
    if (!myFiles)
        return myInfo->Fail(kNothingTransferred);
    if (!stream)
        return myInfo->Fail("The stream cannot be written to");

    // A stream receives the root file alone, and with no path to take a name from, the root keeps
    // its own.
    myFiles->AssignNames(myFiles->RootBuilder().name);
    return WriteOneFile(myFiles->RootBuilder(), stream, myStatus);
}

bool STEP_Writer_Private::WriteFile(const Base_UTF16String& path)
{
    if (!myFiles)
        return myInfo->Fail(kNothingTransferred);

    const Base_Helper::PathParts pathParts = Base_Helper::SplitPath(path);
    // Must come before the writes, which form each target from file.name. The directory is put in
    // front without a separator, so it has to end with its own.
    myFiles->AssignNames(pathParts.fileName);
    const STEPWG_ModelBuilder& root = myFiles->RootBuilder();

    Base_ProgressScope progress(myStatus);
    // One step for each file: a root with 3 children gives the range 0 to 4.
    progress.SetRange(0, static_cast<double>(1 + root.children.size()));
    const auto write = [&](const STEPWG_ModelBuilder& file) {
        const Base_ProgressScope step(progress, 1);
        const Base_UTF16String target = pathParts.directory + file.name;
        return WriteOneFile(file, target, step.Status());
    };
    // The root goes first, then its children in order; the first failure ends the sequence.
    return write(root) &&
           std::all_of(root.children.begin(), root.children.end(), [&](const auto& child) { return write(*child); });
}

std::vector<int> STEP_Writer_Private::TypeIds() const
{
    return STEPBase_Helper::TypeIds();
}

} // namespace orvek::internal
