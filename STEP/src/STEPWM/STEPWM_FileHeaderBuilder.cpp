/*
 * Fills the three records of a STEP file header from the writer parameters. The parameters decide
 * between a plain description and the list of recommended practices, and between two schema
 * identifiers; the name is left to the base class.
 */
#include <STEPWM/STEPWM_FileHeaderBuilder.hpp>

#include <STEP/STEP_WriterParametersImpl.hpp>

namespace orvek::internal {

void STEPWM_FileHeaderBuilder::BuildDescription(P21Schema_FileDescription& record) const
{
    if (myParameters.Impl()->WriteRecommendedPracticeDescriptions)
        record.description = RecommendedPracticeDescriptions();
    else
        record.description.emplace_back("STEP Model");
    // The level does not depend on the description or the schema chosen.
    record.implementation_level = "2;1";
}

void STEPWM_FileHeaderBuilder::BuildName(const Base_UTF16String& name, P21Schema_FileName& record) const
{
    BuildNameCommon(name, record);
}

void STEPWM_FileHeaderBuilder::BuildSchema(P21Schema_FileSchema& record) const
{
    // Any schema version other than AP214 gets the AP242 identifier.
    if (myParameters.SchemaVersion() == STEP_WriterParameters::AP214)
        record.schema_identifiers.emplace_back("AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }");
    else
        record.schema_identifiers.emplace_back(
            "AP242_MANAGED_MODEL_BASED_3D_ENGINEERING_MIM_LF { 1 0 10303 442 1 1 4 }");
}

const Base_Vector<Base_String>& STEPWM_FileHeaderBuilder::RecommendedPracticeDescriptions()
{
    // Built once, on the first call, and shared by later callers; BuildDescription assigns it to
    // the record and leaves this list unchanged.
    static const Base_Vector<Base_String> descriptions = {
        "CAx-IF Rec.Pracs.---Model Styling and Organization---1.5---2016-08-15",
        "CAx-IF Rec.Pracs.---Geometric and Assembly Validation Properties---4.4---2016-08-17",
        "CAx-IF Rec.Pracs.---User Defined Attributes---1.5---2016-08-15",
        "CAx-IF Rec.Pracs.---External References---2.1---2005-01-19",
    };
    return descriptions;
}

} // namespace orvek::internal
