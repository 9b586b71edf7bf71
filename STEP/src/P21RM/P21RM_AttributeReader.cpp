/*
 * Turns the parameter text at a shared cursor into C++ values, one Parse overload for each
 * attribute type. Every overload moves the cursor past what it reads, so the next attribute starts
 * at its own parameter. The result tells lists and optionals whether to keep the value: numbers,
 * flags and strings are kept in any case, while selects and enumerators can be refused.
 */
#include <P21RM/P21RM_Driver.hpp>

namespace orvek::internal {
namespace {

//! The kind of measure that an entity holds, going by its class.
const P21Schema_EntityType& MeasureOf(const P21Schema_BaseEntity& entity)
{
    if (STEPSchema_As<STEPSchema_LengthMeasureWithUnit>(entity) ||
        STEPSchema_As<STEPSchema_UncertaintyMeasureWithUnit>(entity))
        return STEPSchema_LengthMeasureEntity::kType;
    if (STEPSchema_As<STEPSchema_PlaneAngleMeasureWithUnit>(entity))
        return STEPSchema_PlaneAngleMeasureEntity::kType;
    if (STEPSchema_As<STEPSchema_MassMeasureWithUnit>(entity))
        return STEPSchema_MassMeasureEntity::kType;
    // The fallback for every other class, so a bare number is still kept, as a plain numeric
    // measure.
    return STEPSchema_NumericMeasureEntity::kType;
}

} // namespace

bool P21RM_AttributeReader::Parse(double& value)
{
    Helper::ParseReal(myCursor, value, myContext);
    return true;
}

bool P21RM_AttributeReader::Parse(int& value)
{
    Helper::ParseInteger(myCursor, value, myContext);
    return true;
}

bool P21RM_AttributeReader::Parse(bool& value)
{
    Helper::ParseImpl(myCursor, value);
    return true;
}

bool P21RM_AttributeReader::Parse(Base_String& value)
{
    Helper::ParseImpl(myCursor, value);
    return true;
}

bool P21RM_AttributeReader::Parse(P21Schema_BaseSelect& value)
{
    return Helper::ParseImpl(myCursor, value, myContext);
}

bool P21RM_AttributeReader::Parse(STEPSchema_MeasureValue& value)
{
    // A bare 5.0 gets its type from the entity being read: within a length measure with unit it
    // becomes a length measure. Text that does not start a number, such as a keyword with its
    // value in brackets, goes on to the general select parser.
    return ParseBareNumber(value, MeasureOf(myContext.Current())) || Helper::ParseImpl(myCursor, value, myContext);
}

bool P21RM_AttributeReader::Parse(STEPSchema_SizeSelect& value)
{
    return ParseBareNumber(value, STEPSchema_PositiveLengthMeasureEntity::kType) ||
           Helper::ParseImpl(myCursor, value, myContext);
}

bool P21RM_AttributeReader::Parse(STEPSchema_TrimmingSelect& value)
{
    return ParseBareNumber(value, STEPSchema_ParameterValueEntity::kType) ||
           Helper::ParseImpl(myCursor, value, myContext);
}

bool P21RM_AttributeReader::ParseBareNumber(P21Schema_BaseSelect& value, const P21Schema_EntityType& type)
{
    // The callers then parse the same text as a select, so this refusal must come before anything
    // is taken from the cursor.
    if (!Helper::StartsNumber(myCursor))
        return false;
    // The select needs its typed value before the number can be read into it. The type must be one
    // that creates a P21Schema_ValueEntity<double>, since the cast result is dereferenced
    // unchecked.
    value.SetEntity(type.create());
    return Parse(STEPSchema_As<P21Schema_ValueEntity<double>>(value)->value);
}

bool P21RM_AttributeReader::Parse(STEPSchema_SiPrefix& value)
{
    // ParseEnum has used up the parameter even when it fails, and has left the value as it was.
    if (ParseEnum(value))
        return true;
    myContext.Report("Unknown unit prefix");
    return false;
}

bool P21RM_AttributeReader::Parse(STEPSchema_SiUnitName& value)
{
    if (ParseEnum(value))
        return true;
    myContext.Report("Unknown unit name");
    return false;
}

bool P21RM_AttributeReader::Parse(STEPSchema_DatumReferenceModifierType& value)
{
    // An unknown type also uses up the parameter after it. The attribute that follows may then
    // find the cursor empty, which sets RanShort() for a record that is complete.
    if (ParseEnum(value))
        return true;

    // The modifier is an instance of its own, which others may already hold. Without its length it is void.
    Helper::TakeParameter(myCursor);
    return false;
}

void P21RM_CheckParameterCount(std::string_view parameters, std::size_t attributes, std::string_view keyword,
                               P21RM_ParserContext& context)
{
    // Counts from the start of the parameters, whatever the reader took, so a false hint ends here
    // without a report. Three parameters for a class with four attributes are reported.
    const std::size_t count = P21RM_ParserHelper::CountParameters(parameters);
    if (count != attributes)
        context.Report("Wrong number of parameters: " + std::to_string(count) + " for " + std::string(keyword) +
                       ", which has " + std::to_string(attributes));
}

} // namespace orvek::internal
