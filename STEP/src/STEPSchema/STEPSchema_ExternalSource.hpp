#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>
#include <STEPSchema/STEPSchema_SourceItem.hpp>

namespace orvek::internal {

//! A source of data outside the file.
struct STEPSchema_ExternalSource : STEPSchema_BaseEntity
{
    STEPSchema_SourceItem source_id;

    STEPSCHEMA_ENTITY(ExternalSource, "EXTERNAL_SOURCE", "EXTSRC", (), (source_id))
};

} // namespace orvek::internal
