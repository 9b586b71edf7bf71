/*
 * Turns a colour or an appearance into nested STEP style entities. The appearance overloads first
 * ask for a colour and give null without one; the rest goes through CreateColour, which prefers a
 * shared pre-defined entity to a new RGB one. The surface, curve and point methods then build
 * their own style around the colour and end in Assign, which puts it into a presentation style
 * assignment. The table of eight colours is the only state that outlives a call.
 */
#include <STEPWG/STEPWG_AppearanceHelper.hpp>

#include <array>
#include <cmath>
#include <limits>

namespace orvek::internal {
namespace {

using Colour = STEPWG_AppearanceHelper::Colour;
using Style = STEPWG_AppearanceHelper::Style;

Colour CreatePredefinedColour(const char* name)
{
    auto colour = STEPSchema_DraughtingPreDefinedColour::Create();
    colour->name = name;
    return colour;
}

//! Indexed by red, green and blue as the three bits of a number, red being the highest.
const std::array<Colour, 8>& PredefinedColours()
{
    // Initialising a local static runs once even when threads race for it. Later callers get the
    // same eight entities, so changing one would change it in every style that uses it.
    static const std::array<Colour, 8> colours = {CreatePredefinedColour("black"),  CreatePredefinedColour("blue"),
                                                  CreatePredefinedColour("green"),  CreatePredefinedColour("cyan"),
                                                  CreatePredefinedColour("red"),    CreatePredefinedColour("magenta"),
                                                  CreatePredefinedColour("yellow"), CreatePredefinedColour("white")};
    return colours;
}

// Reads the components as bits from red down to blue. Red 1, green 0 and blue 1 take the index
// through 1, 2 and 5, which is magenta; a green of 0.5 ends the search with null.
Colour FindPredefinedColour(const ModelData_Color& color)
{
    constexpr float kEpsilon = std::numeric_limits<float>::epsilon();
    std::size_t index = 0;
    for (const float component : {color.R(), color.G(), color.B()}) {
        const bool isOne = std::abs(component - 1.0f) < kEpsilon;
        // A component has to lie within epsilon of 0 or 1; the caller writes other colours as RGB.
        if (!isOne && std::abs(component) >= kEpsilon)
            return nullptr;
        index = 2 * index + (isOne ? 1 : 0);
    }
    return PredefinedColours()[index];
}

Style Assign(const STEPSchema_PresentationStyleSelect& style)
{
    auto assignment = STEPSchema_PresentationStyleAssignment::Create();
    assignment->styles.push_back(style);
    return assignment;
}

STEPSchema_SurfaceStyleElementSelect CreateFill(const Colour& colour)
{
    auto fillColour = STEPSchema_FillAreaStyleColour::Create();
    fillColour->fill_colour = colour;

    auto fillStyle = STEPSchema_FillAreaStyle::Create();
    fillStyle->fill_styles.emplace_back(fillColour);

    auto fill = STEPSchema_SurfaceStyleFillArea::Create();
    fill->fill_area = fillStyle;
    return fill;
}

// CreateFill has no place for a transparency, so here it goes in as a property of a rendering
// style.
STEPSchema_SurfaceStyleElementSelect CreateRendering(const Colour& colour, double transparency)
{
    auto transparent = STEPSchema_SurfaceStyleTransparent::Create();
    transparent->transparency = transparency;

    auto rendering = STEPSchema_SurfaceStyleRenderingWithProperties::Create();
    rendering->rendering_method = STEPSchema_ShadingSurfaceMethod::CONSTANT_SHADING;
    rendering->surface_colour = colour;
    rendering->properties.emplace_back(transparent);
    return rendering;
}

STEPSchema_SizeSelect CreateUnitSize()
{
    auto size = STEPSchema_PositiveLengthMeasureEntity::Create();
    size->value = 1.0;
    return size;
}

} // namespace

void STEPWG_AppearanceHelper::InitPredefinedColours()
{
    // Called only for its side effect of filling the table.
    PredefinedColours();
}

Colour STEPWG_AppearanceHelper::CreateColour(const ModelData_Color& color)
{
    if (Colour predefined = FindPredefinedColour(color))
        return predefined;

    auto colour = STEPSchema_ColourRgb::Create();
    colour->red = color.R();
    colour->green = color.G();
    colour->blue = color.B();
    return colour;
}

Style STEPWG_AppearanceHelper::CreateSurfaceStyle(const ModelData_Color& color)
{
    const Colour colour = CreateColour(color);
    const float transparency = 1.0f - color.A();

    auto side = STEPSchema_SurfaceSideStyle::Create();
    // The exact comparison holds for opaque colours, since 1.0f - 1.0f is exactly zero. An alpha
    // of 0.75 leaves a transparency of 0.25 and takes the rendering branch.
    side->styles.push_back(transparency == 0.0f ? CreateFill(colour) : CreateRendering(colour, transparency));

    auto usage = STEPSchema_SurfaceStyleUsage::Create();
    usage->side = STEPSchema_SurfaceSide::BOTH;
    usage->style = side;
    return Assign(usage);
}

Style STEPWG_AppearanceHelper::CreateCurveStyle(const Colour& colour)
{
    auto font = STEPSchema_DraughtingPreDefinedCurveFont::Create();
    font->name = "continuous";

    auto style = STEPSchema_CurveStyle::Create();
    style->curve_font = font;
    style->curve_width = CreateUnitSize();
    style->curve_colour = colour;
    return Assign(style);
}

Style STEPWG_AppearanceHelper::CreatePointStyle(const Colour& colour)
{
    auto marker = STEPSchema_MarkerTypeEntity::Create();
    marker->value = STEPSchema_MarkerType::X;

    auto style = STEPSchema_PointStyle::Create();
    style->marker = marker;
    style->marker_size = CreateUnitSize();
    style->marker_colour = colour;
    return Assign(style);
}

// A null result needs no check before STEPWG_ItemStyles::Insert, which ignores it.
Style STEPWG_AppearanceHelper::CreateSurfaceStyle(const ModelData_Appearance& appearance)
{
    ModelData_Color color;
    return appearance.ToColor(color) ? CreateSurfaceStyle(color) : nullptr;
}

Style STEPWG_AppearanceHelper::CreateCurveStyle(const ModelData_Appearance& appearance)
{
    ModelData_Color color;
    return appearance.ToColor(color) ? CreateCurveStyle(CreateColour(color)) : nullptr;
}

Style STEPWG_AppearanceHelper::CreatePointStyle(const ModelData_Appearance& appearance)
{
    ModelData_Color color;
    return appearance.ToColor(color) ? CreatePointStyle(CreateColour(color)) : nullptr;
}

} // namespace orvek::internal
