/*
 * Translates STEP units, measures and colours into the model's own values, and gives the drivers
 * short ways to report messages and wrap surfaces. A unit is followed from definition to
 * definition, multiplying the factors on the way back, with a limit on the number of steps. A
 * colour is gathered by a visitor that walks the styles and is asked for the outcome at the end.
 * Nothing is kept between calls, as each one makes its own converter.
 */
#include <STEPG/STEPG_Helper.hpp>

#include <Algo/Algo_Limits.hpp>
#include <Base/Base_Logger.hpp>
#include <STEPBase/STEPBase_EntityVisitor.hpp>

#include <cmath>
#include <optional>
#include <string_view>

namespace orvek::internal {
namespace {

// The factor relates to the unit without a prefix, so the caller still multiplies by the size of a
// metre. For a kilometre that gives 1000 * 1e3 = 1e6 mm. A prefix that is not in the table counts
// as 1.
double SiCoefficient(STEPSchema_SiPrefix prefix)
{
    using Prefix = STEPSchema_SiPrefix;
    static constexpr struct
    {
        Prefix prefix;
        double factor;
        // Null for the prefixes that are taken at their own size, whose entries leave it out.
        const char* warning = nullptr;
    } kPrefixes[] = {
        {Prefix::EXA, 1.0, "Exameters was downgraded to meters"},
        {Prefix::PETA, 1.0, "Petameters was downgraded to meters"},
        {Prefix::TERA, 1.0, "Terameters was downgraded to meters"},
        {Prefix::GIGA, 1e9},
        {Prefix::MEGA, 1e6},
        {Prefix::KILO, 1e3},
        {Prefix::HECTO, 1e2},
        {Prefix::DECA, 1e1},
        {Prefix::DECI, 1e-1},
        {Prefix::CENTI, 1e-2},
        {Prefix::MILLI, 1e-3},
        {Prefix::MICRO, 1e-6},
        {Prefix::NANO, 1e-9},
        {Prefix::PICO, 1e-12},
        {Prefix::FEMTO, 1e-15},
        {Prefix::ATTO, 1e-18},
    };
    for (const auto& entry : kPrefixes) {
        if (entry.prefix != prefix)
            continue;
        if (entry.warning)
            ORVEK_LOG(Warning, entry.warning);
        return entry.factor;
    }
    return 1.0;
}

// The pointer leads into the measure's value entity and is valid only as long as that lives. It is
// null when the value is not stored as a double.
const double* RealValue(const STEPSchema_MeasureWithUnit& measure)
{
    const auto* real = STEPSchema_As<P21Schema_ValueEntity<double>>(measure.value_component);
    return real ? &real->value : nullptr;
}

//! Follows a unit through the units that define it, one each, down to an SI unit.
class UnitConverter
{
public:
    // A new converter for each call, so that the count of definitions starts at zero. An endless
    // chain ends here as 1.
    static double Coefficient(const P21Schema_BaseEntity* unit) { return UnitConverter().Size(unit).value_or(1.0); }

private:
    // A unit that is defined through itself would recurse forever. The 33rd step gives up, and the
    // empty value is handed up through all levels, so the answer is 1 and not a product of the
    // factors met so far.
    static constexpr int kMaxDefinitions = 32;
    static constexpr double kMillimetresPerMetre = 1000.0;

    //! Empty when the chain has no end.
    std::optional<double> Size(const P21Schema_BaseEntity* unit)
    {
        if (++myDefinitions > kMaxDefinitions)
            return std::nullopt;
        if (const auto* converted = STEPSchema_Partial<STEPSchema_ConversionBasedUnit>(unit))
            return Size(*converted);
        if (const auto* derived = STEPSchema_As<STEPSchema_DerivedUnit>(unit))
            return Size(*derived);

        const auto* si = STEPSchema_Partial<STEPSchema_SiUnit>(unit);
        // Radians, and SI units other than the metre, stay at 1. A millimetre gives 1000 * 1e-3 =
        // 1, a metre without prefix 1000.
        if (!si || si->name != STEPSchema_SiUnitName::METRE)
            return 1.0;
        return kMillimetresPerMetre * (si->prefix ? SiCoefficient(*si->prefix) : 1.0);
    }

    // The factor times the size of the unit that it is counted in. An inch given as 2.54
    // centimetres becomes 2.54 * 10 = 25.4. Without a usable factor the unit counts as 1, and its
    // base is not looked at.
    std::optional<double> Size(const STEPSchema_ConversionBasedUnit& unit)
    {
        const double* factor = unit.conversion_factor ? RealValue(*unit.conversion_factor) : nullptr;
        if (!factor)
            return 1.0;
        const auto base = Size(unit.conversion_factor->unit_component.Entity().get());
        return base ? *base * *factor : base;
    }

    // Handles a power of one unit only: a square centimetre, one element with exponent 2, gives
    // 10^2 = 100 square millimetres. A product of several units counts as 1.
    std::optional<double> Size(const STEPSchema_DerivedUnit& unit)
    {
        if (unit.elements.size() != 1 || !unit.elements.front())
            return 1.0;
        const auto base = Size(unit.elements.front()->unit.get());
        return base ? std::pow(*base, unit.elements.front()->exponent) : base;
    }

    // Shared by all levels of the recursion, so it measures the length of the whole chain.
    int myDefinitions = 0;
};

// Names are compared exactly, including their case, so "Red" comes out as black.
ModelData_Color PreDefinedColor(std::string_view name)
{
    static constexpr struct
    {
        std::string_view name;
        float red, green, blue;
    } kColors[] = {
        {"white", 1, 1, 1},  {"red", 1, 0, 0},  {"green", 0, 1, 0},   {"blue", 0, 0, 1},
        {"yellow", 1, 1, 0}, {"cyan", 0, 1, 1}, {"magenta", 1, 0, 1}, {"grey", 0.5f, 0.5f, 0.5f},
    };
    for (const auto& color : kColors) {
        if (color.name == name)
            return {color.red, color.green, color.blue};
    }
    return {0, 0, 0}; // "black", and any name that is not known
}

//! Converting a double beyond the range of float is undefined.
float Component(double value)
{
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

// Colour and opacity are collected apart, since their order among the styles is not fixed. The
// first colour stays because later ones find myColor set, whereas each transparency overwrites the
// one before.
class ColorConverter final : public STEPBase_VoidEntityVisitor<true>
{
public:
    using STEPBase_VoidEntityVisitor::VisitEnter;

    bool VisitEnter(const STEPSchema_ColourRgb& rgb) override
    {
        if (!myColor)
            myColor.emplace(Component(rgb.red), Component(rgb.green), Component(rgb.blue));
        return false;
    }

    bool VisitEnter(const STEPSchema_DraughtingPreDefinedColour& colour) override
    {
        if (!myColor)
            myColor = PreDefinedColor(colour.name);
        return false;
    }

    bool VisitEnter(const STEPSchema_SurfaceStyleTransparent& style) override
    {
        // STEP stores transparency, the model opacity: 0.3 becomes 0.7.
        myAlpha = Component(1.0 - style.transparency);
        return false;
    }

    //! The context is where the styles apply. It has colours of its own, and may well lead back here.
    bool VisitEnter(const STEPSchema_PresentationStyleByContext& assignment) override
    {
        // The styles are walked by hand, so that returning false can keep the context out of the
        // visit without losing them.
        for (const auto& style : assignment.styles) {
            if (style.Entity())
                style.Entity()->Accept(*this, true);
        }
        return false;
    }

    bool GetColor(ModelData_Color& color) const
    {
        // A transparency alone is no colour: the caller's value is then left as it is, and the
        // opacity is lost.
        if (myColor)
            color = {myColor->R(), myColor->G(), myColor->B(), myAlpha};
        return myColor.has_value();
    }

private:
    std::optional<ModelData_Color> myColor;
    float myAlpha = 1.0f;
};

} // namespace

double STEPG_Helper::UnitCoefficient(const STEPSchema_NamedUnit& unit)
{
    return UnitConverter::Coefficient(&unit);
}

double STEPG_Helper::UnitCoefficient(const STEPSchema_Unit& unit)
{
    return UnitConverter::Coefficient(unit.Entity().get());
}

bool STEPG_Helper::ConvertMeasureWithUnit(const STEPSchema_MeasureWithUnit& measure, double& value)
{
    const double* real = RealValue(measure);
    // Two inches give 25.4 * 2 = 50.8. The caller's value is written only after the number has
    // been found.
    if (real)
        value = UnitCoefficient(measure.unit_component) * *real;
    return real != nullptr;
}

bool STEPG_Helper::FindAndConvertColor(const STEPSchema_PresentationStyleAssignment& assignment, ModelData_Color& color)
{
    ColorConverter converter;
    assignment.Accept(converter, true);
    return converter.GetColor(color);
}

bool STEPG_Helper::FindAndConvertColor(const STEPSchema_StyledItem& item, ModelData_Color& color)
{
    return !item.styles.empty() && item.styles.front() && FindAndConvertColor(*item.styles.front(), color);
}

void STEPG_Helper::AddFailMessage(Base_GeneratorV2& generator, const Base_GeneratorV2::Entity& entity, const char* text)
{
    // The text is translated here, and AddFailMessageText passes it on unchanged. Text that is
    // already translated must go there directly, or it would be looked up twice.
    AddFailMessageText(generator, entity, Base_GeneratorV2::tr(text).Get());
}

void STEPG_Helper::AddWarningMessage(Base_GeneratorV2& generator, const Base_GeneratorV2::Entity& entity,
                                     const char* text)
{
    generator.AddMessage(entity, Message_Warning, Base_GeneratorV2::tr(text).Get());
}

void STEPG_Helper::AddFailMessageText(Base_GeneratorV2& generator, const Base_GeneratorV2::Entity& entity,
                                      const TCollection_ExtendedString& text)
{
    generator.AddMessage(entity, Message_Fail, text);
}

Handle(BaseGGeom_Surface) STEPG_Helper::MakeSurfaceResult(const Handle(Geom_Surface) & surface, double uScale,
                                                          double vScale)
{
    Handle(BaseGGeom_Surface) result = new BaseGGeom_Surface(surface);
    // The magnitude is tested, so a negative scale, which reverses a parameter, is accepted. If
    // either scale fails, neither is set; the surface itself is still usable and only its p-curves
    // are given up.
    if (Algo_Limits::IsSize(std::abs(uScale)) && Algo_Limits::IsSize(std::abs(vScale)))
        result->SetScales(uScale, vScale);
    else
        result->SetIgnoresPCurves(true);
    return result;
}

} // namespace orvek::internal
