#pragma once

#include <STEPSchema/STEPSchema_PresentationStyleAssignment.hpp>
#include <STEPSchema/STEPSchema_StyleContextSelect.hpp>

namespace orvek::internal {

//! Styles that apply only in a certain context, such as one instance.
struct STEPSchema_PresentationStyleByContext : STEPSchema_PresentationStyleAssignment
{
    STEPSchema_StyleContextSelect style_context;

    STEPSCHEMA_ENTITY(PresentationStyleByContext, "PRESENTATION_STYLE_BY_CONTEXT", "PSBC",
                      (PresentationStyleAssignment), (style_context))
};

} // namespace orvek::internal
