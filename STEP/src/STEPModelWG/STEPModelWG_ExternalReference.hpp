#pragma once

#include <Base/Base_UTF16String.hpp>
#include <STEPModelWG/STEPModelWG_Contexts.hpp>
#include <STEPModelWG/STEPModelWG_ConversionResult.hpp>

namespace orvek::internal {

//! What stands for a product in the files that use it, when the product has a file of its own.
class STEPModelWG_ExternalReference
{
public:
    //! baseName is what the file is named after; it may be empty.
    STEPModelWG_ExternalReference(const STEPModelWG_ProductSkeleton& product, bool isPart,
                                  const boost::intrusive_ptr<STEPSchema_RepresentationContext>& context,
                                  const Base_UTF16String& baseName);

    bool IsPart() const { return myIsPart; }
    const Base_UTF16String& BaseName() const { return myBaseName; }

    //! Points the stub at the file.
    void SetFileName(const Base_UTF16String& fileName);

    //! The product's own definition with an empty shape, and the document that names its file.
    STEPModelWG_ProductConversionResult Stub;

private:
    bool myIsPart;
    Base_UTF16String myBaseName;
    boost::intrusive_ptr<STEPSchema_DocumentFile> myDocument;
    boost::intrusive_ptr<STEPSchema_AppliedExternalIdentificationAssignment> myIdentification;
};

} // namespace orvek::internal
