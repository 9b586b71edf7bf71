#pragma once

#include <STEPSchema/STEPSchema_CharacterizedObject.hpp>
#include <STEPSchema/STEPSchema_Document.hpp>

namespace orvek::internal {

//! A document that is a file, such as an externally referenced model.
struct STEPSchema_DocumentFile : STEPSchema_Document, STEPSchema_CharacterizedObject
{
    STEPSCHEMA_ENTITY(DocumentFile, "DOCUMENT_FILE", "DCMFL", (Document, CharacterizedObject), ())
};

} // namespace orvek::internal
