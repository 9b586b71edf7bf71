#pragma once

#include <STEPSchema/STEPSchema_RepresentationItem.hpp>

namespace orvek::internal {

//! A placed copy of another representation.
struct STEPSchema_MappedItem : STEPSchema_RepresentationItem
{
    boost::intrusive_ptr<STEPSchema_RepresentationMap> mapping_source;
    boost::intrusive_ptr<STEPSchema_RepresentationItem> mapping_target;

    STEPSCHEMA_ENTITY(MappedItem, "MAPPED_ITEM", "MPPITM", (RepresentationItem), (mapping_source, mapping_target))
};

} // namespace orvek::internal
