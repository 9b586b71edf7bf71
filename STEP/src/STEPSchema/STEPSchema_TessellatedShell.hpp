#pragma once

#include <STEPSchema/STEPSchema_TessellatedItem.hpp>

namespace orvek::internal {

//! The tessellated faces and edges of a shell.
struct STEPSchema_TessellatedShell : STEPSchema_TessellatedItem
{
    Base_Vector<boost::intrusive_ptr<STEPSchema_TessellatedStructuredItem>> items;
    std::optional<boost::intrusive_ptr<STEPSchema_ConnectedFaceSet>> topological_link;

    STEPSCHEMA_ENTITY(TessellatedShell, "TESSELLATED_SHELL", "TSSSHL", (TessellatedItem), (items, topological_link))
};

} // namespace orvek::internal
