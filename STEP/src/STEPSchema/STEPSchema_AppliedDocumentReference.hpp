/*
 * Adds the list of referring items to a document reference.
 */
#pragma once

#include <STEPSchema/STEPSchema_DocumentReference.hpp>
#include <STEPSchema/STEPSchema_DocumentReferenceItem.hpp>

namespace orvek::internal {

//! Attaches a document to product data.
struct STEPSchema_AppliedDocumentReference : STEPSchema_DocumentReference
{
    // Not optional: without items the list is simply empty.
    Base_Vector<STEPSchema_DocumentReferenceItem> items;

    STEPSCHEMA_ENTITY(AppliedDocumentReference, "APPLIED_DOCUMENT_REFERENCE", "APDCRF", (DocumentReference), (items))
};

} // namespace orvek::internal
