#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A reference to a document.
struct STEPSchema_DocumentReference : STEPSchema_BaseEntity
{
    boost::intrusive_ptr<STEPSchema_Document> assigned_document;
    Base_String source;

    STEPSCHEMA_ENTITY(DocumentReference, "DOCUMENT_REFERENCE", "DCMRFR", (), (assigned_document, source))
};

} // namespace orvek::internal
