/*
 * Enters a product's properties into its table as named, typed values. Feed hands each property
 * and its used representation to AddProperty, which walks the items, lets ValueOf turn each into a
 * value and drops those that give none. User-defined properties keep a name from the file, while
 * ValidationName looks for a standard one. The fallback name and the box corners are kept per
 * representation, so the order of the items matters.
 */
#include <STEPModelG/STEPModelG_PropertyTableProvider.hpp>

#include <STEPG/STEPG_Helper.hpp>
#include <STEPGGeom/STEPGGeom_Helper.hpp>
#include <STEPModelG/STEPModelG_ContextAnalyzer.hpp>
#include <STEPModelG/STEPModelG_Words.hpp>

#include <climits>
#include <optional>

namespace orvek::internal {

namespace {

using Table = ModelData_PropertyTable;
using Item = STEPSchema_RepresentationItem;

//! The standard name that the name of a validation property stands for, or null.
const Base_UTF16String* StandardName(std::string_view name)
{
    // These measure the curves and surfaces outside the solids, not the product.
    if (Mentions(name, {"independent"}))
        return nullptr;
    if (Mentions(name, {"volume"}))
        return &Table::VolumePropertyName();
    if (Mentions(name, {"surface", "area"}))
        return &Table::SurfaceAreaPropertyName();
    if (Mentions(name, {"centroid"}) || Mentions(name, {"centre", "point"}))
        return &Table::CentroidPropertyName();
    if (Mentions(name, {"bounding", "box"}))
        return &Table::BoundingBoxPropertyName();
    return nullptr;
}

//! One validation property may hold several quantities, told apart by the names of its items alone.
Base_UTF16String ValidationName(const STEPSchema_Representation& representation, const Item& item,
                                std::string_view sharedName)
{
    // An item's own name wins, so one representation can give both a volume and an area. If the
    // representation mentions "independent", its items are all entered under its literal name,
    // because StandardName gives null for that too.
    if (const auto* own = StandardName(item.name); own && !Mentions(representation.name, {"independent"}))
        return *own;
    // Here the shared name came from an earlier item or from this one, so the item's own name is
    // the more exact.
    if (representation.name.empty() && !item.name.empty())
        return item.name;
    const auto* shared = StandardName(sharedName);
    return shared ? *shared : Base_UTF16String(sharedName);
}

Table::ValueType WholeNumber(double value)
{
    // Both bounds are exclusive and lie one outside the range of int, so the truncating cast
    // always fits: 2147483647.5 becomes 2147483647. Larger values and NaN stay floating-point
    // numbers.
    if (value > INT_MIN - 1.0 && value < INT_MAX + 1.0)
        return static_cast<int>(value);
    return value;
}

std::optional<Table::ValueType> ValueOf(const Item& item, double scale)
{
    // Measures bring their own unit, so `scale` is not applied to them; only points need it. A
    // measure that can't be converted gives no value, and the other branches are not tried.
    if (STEPSchema_Partial<STEPSchema_MeasureRepresentationItem>(item)) {
        const auto* measure = STEPSchema_Partial<STEPSchema_MeasureWithUnit>(item);
        if (double value = 0.0; measure && STEPG_Helper::ConvertMeasureWithUnit(*measure, value))
            return value;
    } else if (const auto* holder = STEPSchema_As<STEPSchema_ValueRepresentationItem>(item)) {
        if (const auto* count = STEPSchema_As<STEPSchema_CountMeasureEntity>(holder->value_component))
            return WholeNumber(count->value);
        if (const auto* real = STEPSchema_As<P21Schema_ValueEntity<double>>(holder->value_component))
            return real->value;
    } else if (const auto* integer = STEPSchema_As<STEPSchema_IntegerRepresentationItem>(item)) {
        return WholeNumber(integer->the_value);
    } else if (const auto* real = STEPSchema_As<STEPSchema_RealRepresentationItem>(item)) {
        return real->the_value;
    } else if (const auto* text = STEPSchema_As<STEPSchema_DescriptiveRepresentationItem>(item)) {
        return Base_UTF16String(text->description);
    } else if (const auto* point = STEPSchema_As<STEPSchema_CartesianPoint>(item)) {
        return ModelData_Point(STEPGGeom_Helper::ConvertPoint3D(*point, scale));
    }
    return std::nullopt;
}

void AddProperty(const STEPSchema_PropertyDefinition& definition, const STEPSchema_Representation& representation,
                 Table& table)
{
    const bool isValidation = Mentions(definition.name, {"validation", "property"});
    // Validation properties of other kinds are left out altogether instead of being entered as
    // user-defined ones.
    if (isValidation && !Mentions(definition.name, {"geometric"}))
        return;

    const double scale = STEPModelG_ContextAnalyzer::LengthCoefficient(representation.context_of_items);
    std::string_view sharedName = representation.name;
    std::vector<ModelData_Point> corners;
    for (const auto& item : representation.items) {
        // The first item that yields a name settles it for the rest. While there is none, items
        // are skipped.
        if (item && sharedName.empty())
            sharedName = item->name.empty() ? definition.name : item->name;
        const auto value = item && !sharedName.empty() ? ValueOf(*item, scale) : std::nullopt;
        if (!value)
            continue;

        const auto name = isValidation ? ValidationName(representation, *item, sharedName) : sharedName;
        // A box needs two corner points and is added when the second arrives. Further points make
        // the count 3 or more and add nothing; values that are no points are dropped.
        if (name != Table::BoundingBoxPropertyName()) {
            table.Add(name, *value);
        } else if (const auto* corner = std::get_if<ModelData_Point>(&*value)) {
            corners.push_back(*corner);
            if (corners.size() == 2)
                table.Add(name, ModelData_Box(corners[0], corners[1]));
        }
    }
}

} // namespace

void STEPModelG_PropertyTableProvider::Feed(ModelData_PropertyTable& table) const
{
    // Both dereferences rely on the model filing only properties that have these two parts. A
    // product without properties gives an empty list.
    for (const auto& property : myProperties)
        AddProperty(*STEPSchema_As<STEPSchema_PropertyDefinition>(property->definition), *property->used_representation,
                    table);
}

} // namespace orvek::internal
