/*
 * Builds the entities that a file holds in place of a product that is written to another file. The
 * constructor makes one document and lets its properties, its reference to the product and its
 * identification all point at it, then lists these in the stub beside an empty shape. The file
 * name is still open at that time. SetFileName fills it in later through the shared pointers, so a
 * stub whose entities have already been handed out gets the name as well, provided that this
 * happens before they are written.
 */
#include <STEPModelWG/STEPModelWG_ExternalReference.hpp>

namespace orvek::internal {
namespace {

using namespace STEPModelWG;
using DocumentFile = boost::intrusive_ptr<STEPSchema_DocumentFile>;

DocumentFile CreateDocumentFile()
{
    auto document = STEPSchema_DocumentFile::Create();
    document->kind = STEPSchema_DocumentType::Create();
    return document;
}

auto CreateDocumentProperties(const DocumentFile& document, bool isPart)
{
    const auto property = STEPSchema_PropertyDefinition::Create();
    property->name.assign("document property");
    property->definition = document;
    const auto format = CreateDescriptiveItem("data format", isPart ? "STEP AP214" : "STEP AP214 CC06");

    // Every representation must have a context; this is the one that the CAx-IF recommends for a document.
    const auto context = STEPSchema_RepresentationContext::Create();
    context->context_type.assign("document parameters");
    return CreatePropertyRepresentation(property, "document format", {format}, context);
}

auto CreateDocumentReference(const DocumentFile& document,
                             const boost::intrusive_ptr<STEPSchema_ProductDefinition>& product)
{
    auto reference = STEPSchema_AppliedDocumentReference::Create();
    reference->assigned_document = document;
    reference->items = {product};
    return reference;
}

// The assigned id stays unset here, because the name of the file is not known yet; SetFileName
// supplies it.
auto CreateIdentification(const DocumentFile& document)
{
    auto assignment = STEPSchema_AppliedExternalIdentificationAssignment::Create();
    assignment->role = STEPSchema_IdentificationRole::Create();
    assignment->role->name.assign("external document id and location");
    assignment->source = STEPSchema_ExternalSource::Create();
    assignment->source->source_id = STEPSchema_IdentifierEntity::Create();
    assignment->items = {document};
    return assignment;
}

} // namespace

// The identification is built from the document, and members are initialised in the order of their
// declaration, so myDocument has to stay declared before myIdentification.
STEPModelWG_ExternalReference::STEPModelWG_ExternalReference(
    const STEPModelWG_ProductSkeleton& product, bool isPart,
    const boost::intrusive_ptr<STEPSchema_RepresentationContext>& context, const Base_UTF16String& baseName)
    : myIsPart(isPart), myBaseName(baseName), myDocument(CreateDocumentFile()),
      myIdentification(CreateIdentification(myDocument))
{
    // The name of the file is made from this one, so an empty name gets a stand-by by kind.
    // Several unnamed parts share "unnamed_part" until AssignNames tells them apart.
    if (myBaseName.IsEmpty())
        myBaseName = isPart ? "unnamed_part" : "unnamed_assembly";

    Stub.ProductDefinition = product.productDefinition;
    Stub.ShapeRepresentation = STEPModelWG_Contexts::CreateShapeRepresentation(context);
    // The document is no entry of its own, as it is reached through the three entries that point
    // at it.
    Stub.Entities = {
        STEPModelWG_Contexts::CreateShapeDefinitionRepresentation(product.productDefinitionShape,
                                                                  Stub.ShapeRepresentation),
        CreateDocumentProperties(myDocument, isPart),
        CreateDocumentReference(myDocument, product.productDefinition),
        myIdentification,
    };
}

void STEPModelWG_ExternalReference::SetFileName(const Base_UTF16String& fileName)
{
    // Document and identification must bear the same text. Another call replaces both.
    myDocument->id = fileName.ToUTF8();
    myIdentification->assigned_id = myDocument->id;
}

} // namespace orvek::internal
