#include <STEPModelWG/STEPModelWG_FileTree.hpp>

#include <STEPBase/STEPBase_FileNames.hpp>
#include <STEPModelWG/STEPModelWG_ExternalReference.hpp>
#include <STEPWG/STEPWG_ModelBuilder.hpp>

namespace orvek::internal {

STEPModelWG_FileTree::STEPModelWG_FileTree(
    const boost::intrusive_ptr<STEPSchema_ApplicationProtocolDefinition>& protocol)
    : myRoot(Base_MakeShared<STEPWG_ModelBuilder>("master.stp"))
{
    myRoot->roots = {protocol};
}

STEPWG_ModelBuilder& STEPModelWG_FileTree::AddFile(const std::shared_ptr<STEPModelWG_ExternalReference>& reference)
{
    const auto file = Base_MakeShared<STEPWG_ModelBuilder>(Base_UTF16String());
    file->roots = {myRoot->roots.front()};
    myRoot->children.push_back(file);
    myReferences.push_back(reference);
    return *file;
}

void STEPModelWG_FileTree::AssignNames(const Base_UTF16String& rootName)
{
    myRoot->name = rootName;
    STEPBase_FileNames names;
    names.Reserve(rootName);

    // Of a part and an assembly with one name, the part gets the file without a counter.
    for (const bool parts : {true, false}) {
        for (std::size_t i = 0; i < myReferences.size(); ++i) {
            if (myReferences[i]->IsPart() != parts)
                continue;
            myRoot->children[i]->name = names.Make(myReferences[i]->BaseName());
            myReferences[i]->SetFileName(myRoot->children[i]->name);
        }
    }
}

} // namespace orvek::internal
