#pragma once

#include <STEPModelWG/STEPModelWG_PMILinks.hpp>

#include <unordered_map>

namespace orvek::internal {

//! What the semantic PMI of one table shares: its product, and one DATUM for each label.
class STEPModelWG_PMISemanticContext
{
public:
    explicit STEPModelWG_PMISemanticContext(const STEPModelWG_ProductContext& productContext) : product(productContext)
    {
    }

    boost::intrusive_ptr<STEPSchema_Datum> FindOrCreateDatum(const Base_UTF16String& label)
    {
        auto& datum = myDatums[label];
        if (!datum) {
            datum = STEPModelWG::CreateShapeAspect<STEPSchema_Datum>(product, false);
            datum->identification = label.ToUTF8();
        }
        return datum;
    }

    const STEPModelWG_ProductContext& product;

private:
    std::unordered_map<Base_UTF16String, boost::intrusive_ptr<STEPSchema_Datum>, Base_UTF16StringHash> myDatums;
};

} // namespace orvek::internal
