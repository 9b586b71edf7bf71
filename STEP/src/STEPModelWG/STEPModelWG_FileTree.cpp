/*
 * Keeps the files of one transfer as a root builder with a flat list of children. AddFile opens a
 * child without a name, to be filled by the caller, and AssignNames later names all of them in one
 * go and passes each name on to the reference. Child and reference belong together by their index
 * alone, so both lists must grow in step.
 */
#include <STEPModelWG/STEPModelWG_FileTree.hpp>

#include <STEPBase/STEPBase_FileNames.hpp>
#include <STEPModelWG/STEPModelWG_ExternalReference.hpp>
#include <STEPWG/STEPWG_ModelBuilder.hpp>

namespace orvek::internal {
namespace {

std::shared_ptr<STEPWG_ModelBuilder> CreateFileBuilder(const Base_UTF16String& name,
                                                       const boost::intrusive_ptr<STEPSchema_BaseEntity>& protocol)
{
    auto file = Base_MakeShared<STEPWG_ModelBuilder>(name);
    file->roots = {protocol};
    return file;
}

} // namespace

STEPModelWG_FileTree::STEPModelWG_FileTree(
    const boost::intrusive_ptr<STEPSchema_ApplicationProtocolDefinition>& protocol)
    : myRootBuilder(CreateFileBuilder("master.stp", protocol))
{
}

STEPWG_ModelBuilder& STEPModelWG_FileTree::AddFile(const std::shared_ptr<STEPModelWG_ExternalReference>& reference)
{
    // The protocol is taken from the front of the root's list, so nothing may be inserted before
    // it there. All files share this one entity.
    const auto file = CreateFileBuilder({}, myRootBuilder->roots.front());
    myRootBuilder->children.push_back(file);
    myReferences.push_back(reference);
    // The builder is held by pointer, so the returned reference stays valid when more files are
    // added.
    return *file;
}

void STEPModelWG_FileTree::AssignNames(const Base_UTF16String& rootName)
{
    myRootBuilder->name = rootName;
    STEPBase_FileNames names;
    names.Reserve(rootName);

    // Of a part and an assembly with one name, the part gets the file without a counter.
    for (const bool parts : {true, false}) {
        // With an assembly "bolt" at index 0 and a part "bolt" at index 1, the first round names
        // index 1 and the second index 0.
        for (std::size_t i = 0; i < myReferences.size(); ++i) {
            if (myReferences[i]->IsPart() != parts)
                continue;
            myRootBuilder->children[i]->name = names.Make(myReferences[i]->BaseName());
            myReferences[i]->SetFileName(myRootBuilder->children[i]->name);
        }
    }
}

} // namespace orvek::internal
