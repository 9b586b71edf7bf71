#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A named set of items in one context.
struct STEPSchema_Representation : STEPSchema_BaseEntity
{
    Base_String name;
    Base_Vector<boost::intrusive_ptr<STEPSchema_RepresentationItem>> items;
    boost::intrusive_ptr<STEPSchema_RepresentationContext> context_of_items;

    STEPSCHEMA_ENTITY(Representation, "REPRESENTATION", "RPRSNT", (), (name, items, context_of_items))
};

} // namespace orvek::internal
