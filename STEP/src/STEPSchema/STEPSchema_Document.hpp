#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A document that product data refers to.
struct STEPSchema_Document : virtual STEPSchema_BaseEntity
{
    Base_String id;
    Base_String name;
    std::optional<Base_String> description;
    boost::intrusive_ptr<STEPSchema_DocumentType> kind;

    STEPSCHEMA_ENTITY(Document, "DOCUMENT", "DCMNT", (), (id, name, description, kind))
};

} // namespace orvek::internal
