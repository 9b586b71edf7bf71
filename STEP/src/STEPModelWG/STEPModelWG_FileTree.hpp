#pragma once

#include <Base/Base_UTF16String.hpp>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <memory>
#include <vector>

namespace orvek::internal {

struct STEPSchema_ApplicationProtocolDefinition;
class STEPModelWG_ExternalReference;
class STEPWG_ModelBuilder;

//! The files of one transfer: the root, and as its children the products that have a file of their own.
class STEPModelWG_FileTree
{
public:
    //! Every file starts with the protocol definition.
    explicit STEPModelWG_FileTree(const boost::intrusive_ptr<STEPSchema_ApplicationProtocolDefinition>& protocol);

    STEPWG_ModelBuilder& RootBuilder() const { return *myRootBuilder; }

    //! Opens the file that the reference stands for.
    STEPWG_ModelBuilder& AddFile(const std::shared_ptr<STEPModelWG_ExternalReference>& reference);

    //! Gives every file a name of its own, and its stub the same one. This has to wait until the name of the root is
    //! known, which a product may bear too.
    void AssignNames(const Base_UTF16String& rootName);

private:
    std::shared_ptr<STEPWG_ModelBuilder> myRootBuilder;
    //! One for each child of the root.
    std::vector<std::shared_ptr<STEPModelWG_ExternalReference>> myReferences;
};

} // namespace orvek::internal
