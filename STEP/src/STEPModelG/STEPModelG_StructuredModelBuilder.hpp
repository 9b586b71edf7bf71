#pragma once

#include <STEPModelG/STEPModelG_StructuredModel.hpp>

namespace orvek::internal {

//! Indexes a parsed file, in one pass over its entities and in time linear in its size.
class STEPModelG_StructuredModelBuilder
{
public:
    //! Never null. Entities that are incomplete, or that refer to entities of the wrong class, are left out silently.
    static std::shared_ptr<STEPModelG_StructuredModel> Build(const std::shared_ptr<const STEPBase_Model>& entities);
};

} // namespace orvek::internal
