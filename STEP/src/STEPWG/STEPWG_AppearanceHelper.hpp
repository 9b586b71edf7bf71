#pragma once

#include <ModelData/ModelData_Appearance.hpp>
#include <STEPSchema/STEPSchema.hpp>

namespace orvek::internal {

//! Builds colours and presentation styles. Safe from any thread.
struct STEPWG_AppearanceHelper
{
    using Colour = boost::intrusive_ptr<STEPSchema_Colour>;
    using Style = boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment>;

    //! Builds the pre-defined colours ahead of their first use.
    static void InitPredefinedColours();

    //! One of the eight pre-defined colours, which the whole process shares, or a new COLOUR_RGB. Alpha plays no part.
    static Colour CreateColour(const ModelData_Color& color);

    static Style CreateSurfaceStyle(const ModelData_Color& color);
    static Style CreateCurveStyle(const Colour& colour);
    static Style CreatePointStyle(const Colour& colour);

    //! Null when the appearance gives no colour.
    static Style CreateSurfaceStyle(const ModelData_Appearance& appearance);
    static Style CreateCurveStyle(const ModelData_Appearance& appearance);
    static Style CreatePointStyle(const ModelData_Appearance& appearance);
};

} // namespace orvek::internal
