#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! The kind of data that a document holds.
struct STEPSchema_DocumentType : STEPSchema_BaseEntity
{
    Base_String product_data_type;

    STEPSCHEMA_ENTITY(DocumentType, "DOCUMENT_TYPE", "DCMTYP", (), (product_data_type))
};

} // namespace orvek::internal
