/*
 * Converts the properties of a table, one overload per value type, into entities that Convert
 * returns as roots. Doubles, points and boxes are first checked by IsWritable, and lengths, areas
 * and volumes are brought to the unit of the file. The name then decides the path: the four
 * reserved names lead to AddValidationProperty, everything else to AddUserProperty. User
 * properties of the same name share one general property.
 */
#include <STEPModelWG/STEPModelWG_PropertyTableConverter.hpp>

#include <array>
#include <string>

namespace orvek::internal {
namespace {

using namespace STEPModelWG;
using Converter = STEPModelWG_PropertyTableConverter;
using Item = boost::intrusive_ptr<STEPSchema_RepresentationItem>;

// Value selects the typed measure that wraps the number. The item name is derived: "volume" gives
// "volume measure".
template <class Value>
Item CreateMeasureItem(const Base_String& name, double value, const STEPSchema_Unit& unit)
{
    const auto item = STEPWG_Helper::CreateMeasure<STEPSchema_MeasureRepresentationItem, Value>(value, unit);
    item->name = name + " measure";
    return item;
}

// AP214 has no literal items.
template <class Literal, class Measure>
Item CreateNumberItem(double value, bool isAP242)
{
    if (isAP242) {
        const auto item = Literal::Create();
        item->the_value = value;
        return item;
    }
    const auto item = STEPSchema_ValueRepresentationItem::Create();
    item->value_component = CreateValue<Measure>(value);
    return item;
}

} // namespace

STEPModelWG_Entities Converter::Convert(const ModelData_PropertyTable& table, const STEPModelWG_ProductContext& product)
{
    Converter converter(product);
    // The converter lives for one table, so general properties are shared within a product and not
    // between products.
    table.Accept(converter);
    return std::move(converter.myEntities);
}

void Converter::operator()(const Base_UTF16String& name, const ModelData_Box& value)
{
    const ModelData_Point& min = value.MinCorner();
    const ModelData_Point& max = value.MaxCorner();
    // All six coordinates are checked before an entity is created: a single infinite one leaves
    // out the whole box.
    if (!IsWritable(name, std::array{min.X(), min.Y(), min.Z(), max.X(), max.Y(), max.Z()}))
        return;
    STEPModelWG_Items corners = {CreatePointItem("bounding box min corner point", value.MinCorner()),
                                 CreatePointItem("bounding box max corner point", value.MaxCorner())};
    if (name == ModelData_PropertyTable::BoundingBoxPropertyName())
        AddValidationProperty("bounding box", std::move(corners));
    else
        AddUserProperty(name, std::move(corners));
}

void Converter::operator()(const Base_UTF16String& name, const ModelData_Point& value)
{
    if (!IsWritable(name, std::array{value.X(), value.Y(), value.Z()}))
        return;
    if (name == ModelData_PropertyTable::CentroidPropertyName())
        AddValidationProperty("centroid", {CreatePointItem("centre point", value)});
    else
        AddUserProperty(name, {CreatePointItem("", value)});
}

void Converter::operator()(const Base_UTF16String& name, const Base_UTF16String& value)
{
    AddUserProperty(name, {CreateDescriptiveItem("", value.ToUTF8())});
}

void Converter::operator()(const Base_UTF16String& name, ModelData_PropertyTable::TimeType value)
{
    const auto seconds = static_cast<double>(value.seconds);
    // The number is not scaled, so it is correct only if units.time counts seconds.
    AddUserProperty(name,
                    {CreateMeasureItem<STEPSchema_TimeMeasureEntity>(name.ToUTF8(), seconds, myProduct.units.time)});
}

void Converter::operator()(const Base_UTF16String& name, double value)
{
    if (!IsWritable(name, std::array{value}))
        return;
    const double unit = myProduct.parameters.UnitCoef();
    if (name == ModelData_PropertyTable::VolumePropertyName()) {
        // A volume scales with the cube of the length unit, an area with its square. With a
        // coefficient of 10, a volume of 5000 is written as 5, and an area of 500 also as 5.
        const double volume = value / (unit * unit * unit);
        AddValidationProperty(
            "volume", {CreateMeasureItem<STEPSchema_VolumeMeasureEntity>("volume", volume, myProduct.units.volume)});
    } else if (name == ModelData_PropertyTable::SurfaceAreaPropertyName()) {
        const double area = value / (unit * unit);
        AddValidationProperty("surface area", {CreateMeasureItem<STEPSchema_AreaMeasureEntity>("surface area", area,
                                                                                               myProduct.units.area)});
    } else {
        // Nothing tells the dimension of a user-defined number, so it is written without scaling.
        AddUserProperty(name, {CreateNumberItem<STEPSchema_RealRepresentationItem, STEPSchema_NumericMeasureEntity>(
                                  value, myProduct.IsAP242())});
    }
}

void Converter::operator()(const Base_UTF16String& name, float value)
{
    (*this)(name, static_cast<double>(value));
}

// Numbers are reals in the entities, which cannot hold every 64-bit integer.
void Converter::operator()(const Base_UTF16String& name, std::int64_t value)
{
    (*this)(name, Base_UTF16String(std::to_string(value)));
}

void Converter::operator()(const Base_UTF16String& name, int value)
{
    // A 32-bit int fits into a double exactly, so it can stay a number where the 64-bit overload
    // has to write text.
    AddUserProperty(name, {CreateNumberItem<STEPSchema_IntegerRepresentationItem, STEPSchema_CountMeasureEntity>(
                              value, myProduct.IsAP242())});
}

bool Converter::IsWritable(const Base_UTF16String& name, std::span<const double> numbers) const
{
    // The text names what was found and is empty if all numbers are finite; it becomes part of the
    // error message.
    const std::string notFinite = NotFinite(numbers);
    if (notFinite.empty())
        return true;
    myProduct.info.Add(
        Base_ExportError{{},
                         "The property " + name + " holds " + Base_UTF16String(notFinite) + " and is left out",
                         myProduct.element.Name()});
    return false;
}

void Converter::AddValidationProperty(std::string_view name, STEPModelWG_Items items)
{
    const auto property = STEPSchema_PropertyDefinition::Create();
    property->name.assign("geometric validation property");
    // A validation property describes the shape and hangs on its definition, whereas
    // AddUserProperty attaches to the product definition itself.
    property->definition = myProduct.skeleton.productDefinitionShape;
    myEntities.push_back(
        CreatePropertyRepresentation(property, name, std::move(items), myProduct.representationContext));
}

void Converter::AddUserProperty(const Base_UTF16String& name, STEPModelWG_Items items)
{
    const auto property = STEPSchema_PropertyDefinition::Create();
    property->name = name.ToUTF8();
    property->definition = myProduct.skeleton.productDefinition;

    // The association ties this product's value (derived) to the general property that stands for
    // the name (base).
    const auto association = STEPSchema_GeneralPropertyAssociation::Create();
    association->base_definition = GeneralProperty(property->name);
    association->derived_definition = property;

    myEntities.push_back(association);
    // The property is not added to the roots itself, as the association above already refers to
    // it.
    myEntities.push_back(
        CreatePropertyRepresentation(property, property->name, std::move(items), myProduct.representationContext));
}

boost::intrusive_ptr<STEPSchema_GeneralProperty> Converter::GeneralProperty(const Base_String& name)
{
    // The lookup inserts a null pointer for a new name, which is filled in below. Two properties
    // with one name thus get two definitions but a single general property.
    auto& property = myGeneralProperties[name];
    if (!property) {
        property = STEPSchema_GeneralProperty::Create();
        property->name = name;
    }
    return property;
}

Item Converter::CreatePointItem(std::string_view name, const ModelData_Point& point) const
{
    // Callers pass points in model units; the coefficient goes to the helper, so they must not
    // scale them beforehand.
    const auto item = STEPWG_Helper::CreateCartesianPoint(point.XYZ(), myProduct.parameters.UnitCoef());
    item->name = name;
    return item;
}

} // namespace orvek::internal
