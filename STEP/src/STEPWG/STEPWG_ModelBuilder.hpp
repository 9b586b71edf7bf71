#pragma once

#include <Base/Base_UTF16String.hpp>
#include <STEPBase/STEPBase_ExportModel.hpp>
#include <STEPSchema/STEPSchema_BaseEntity.hpp>

#include <memory>

namespace orvek::internal {

//! One file to be written: its name, the entities from which all of its content is reached, and the files it refers to.
//!
//!     STEPWG_ModelBuilder file("part.stp");
//!     file.roots.push_back(shapeDefinitionRepresentation);
//!     STEPWM_Formatter().Format(*file.Build(), path);
class ORVEK_STEP_EXPORT STEPWG_ModelBuilder
{
public:
    explicit STEPWG_ModelBuilder(const Base_UTF16String& fileName) : name(fileName) {}

    //! Numbers everything that the roots reach, each instance once, whatever the shape of the graph.
    //!
    //! The walk is depth-first. An entity follows those that its most general supertype refers to and precedes the
    //! others. Typed values and the parts of complex instances get no number. The entities are only read, so graphs
    //! that share some may be built at the same time.
    std::shared_ptr<STEPBase_ExportModel> Build() const;

    //! Shows the visitor every root in order, with its supertypes.
    void AcceptRootEntity(STEPBase_EntityVisitor& visitor) const;

    Base_UTF16String name;
    Base_Vector<boost::intrusive_ptr<STEPSchema_BaseEntity>> roots;
    Base_Vector<std::shared_ptr<STEPWG_ModelBuilder>> children;
};

} // namespace orvek::internal
