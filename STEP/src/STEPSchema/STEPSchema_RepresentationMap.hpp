#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A representation and the origin by which mapped items place it.
struct STEPSchema_RepresentationMap : STEPSchema_BaseEntity
{
    boost::intrusive_ptr<STEPSchema_RepresentationItem> mapping_origin;
    boost::intrusive_ptr<STEPSchema_Representation> mapped_representation;

    STEPSCHEMA_ENTITY(RepresentationMap, "REPRESENTATION_MAP", "RPRMP", (), (mapping_origin, mapped_representation))
};

} // namespace orvek::internal
