/*
 * Extends a product definition with a list of documents.
 */
#pragma once

#include <STEPSchema/STEPSchema_ProductDefinition.hpp>

namespace orvek::internal {

//! A product definition that documents describe.
struct STEPSchema_ProductDefinitionWithAssociatedDocuments : STEPSchema_ProductDefinition
{
    Base_Vector<boost::intrusive_ptr<STEPSchema_Document>> documentation_ids;

    // Names just the added list; a full record puts the inherited id, description, formation and
    // frame_of_reference before it.
    STEPSCHEMA_ENTITY(ProductDefinitionWithAssociatedDocuments, "PRODUCT_DEFINITION_WITH_ASSOCIATED_DOCUMENTS", "PDWAD",
                      (ProductDefinition), (documentation_ids))
};

} // namespace orvek::internal
