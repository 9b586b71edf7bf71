#pragma once

#include <P21WM/P21WM_FileHeaderBuilder.hpp>
#include <STEP/STEP_WriterParameters.hpp>

namespace orvek::internal {

//! The header of a STEP file: its schema, and the recommended practices that its content follows.
class STEPWM_FileHeaderBuilder : public P21WM_FileHeaderBuilder
{
public:
    explicit STEPWM_FileHeaderBuilder(const STEP_WriterParameters& parameters) : myParameters(parameters) {}

    void BuildDescription(P21Schema_FileDescription& record) const override;
    void BuildName(const Base_UTF16String& name, P21Schema_FileName& record) const override;
    void BuildSchema(P21Schema_FileSchema& record) const override;

    //! One line per CAx-IF document, in the form in which those documents ask to be named.
    static const Base_Vector<Base_String>& RecommendedPracticeDescriptions();

private:
    STEP_WriterParameters myParameters;
};

} // namespace orvek::internal
