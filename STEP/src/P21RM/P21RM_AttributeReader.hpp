#pragma once

#include <P21RM/P21RM_ParserHelper.hpp>
#include <STEPSchema/STEPSchema_EnumCodec.hpp>
#include <STEPSchema/STEPSchema_Reflection.hpp>

namespace orvek::internal {

//! Reads the parameters of a record into the attributes of a new entity, each by its C++ type.
//! "$" and "*" leave an attribute as it was created, and so does a reference to an entity of the wrong class.
class P21RM_AttributeReader
{
public:
    P21RM_AttributeReader(std::string_view& cursor, P21RM_ParserContext& context) : myCursor(cursor), myContext(context)
    {
    }

    template <class... Attributes>
    void operator()(Attributes&... attributes)
    {
        ((myRanShort |= myCursor.empty(), Read(attributes)), ...);
    }

    //! True when the record ended before all attributes were read. Also after a reader that took more than its own
    //! parameter, so only a hint.
    bool RanShort() const { return myRanShort; }

    //! False for an unknown enumerator or typed value, which lists and optionals then leave out.
    template <class Attribute>
    bool Read(Attribute& attribute)
    {
        return Helper::SkipIfEmpty(myCursor) || Parse(attribute);
    }

private:
    using Helper = P21RM_ParserHelper;

    bool Parse(double& value);
    bool Parse(int& value);
    bool Parse(bool& value);
    bool Parse(Base_String& value);

    bool Parse(P21Schema_BaseSelect& value);

    // Some writers leave out the keyword of a measure.
    bool Parse(STEPSchema_MeasureValue& value);
    bool Parse(STEPSchema_SizeSelect& value);
    bool Parse(STEPSchema_TrimmingSelect& value);
    bool ParseBareNumber(P21Schema_BaseSelect& value, const P21Schema_EntityType& type);

    // For these the first enumerator would be a silent lie.
    bool Parse(STEPSchema_SiPrefix& value);
    bool Parse(STEPSchema_SiUnitName& value);
    bool Parse(STEPSchema_DatumReferenceModifierType& value);

    template <class Enum, std::enable_if_t<std::is_enum_v<Enum>, int> = 0>
    bool Parse(Enum& value)
    {
        return ParseEnum(value);
    }

    template <class Enum>
    bool ParseEnum(Enum& value)
    {
        const auto parsed = STEPSchema_EnumParser<Enum>::Parse(Helper::TakeParameter(myCursor));
        value = parsed.value_or(value);
        return parsed.has_value();
    }

    template <class T>
    bool Parse(boost::intrusive_ptr<T>& reference)
    {
        reference = STEPSchema_As<T>(Helper::ParseEntity(myCursor, myContext));
        return true;
    }

    template <class T>
    bool Parse(std::optional<T>& optional)
    {
        if (!Parse(optional.emplace()))
            optional.reset();
        return true;
    }

    template <class T>
    bool Parse(Base_Vector<T>& list)
    {
        Helper::ParseList(myCursor, list, [this](T& element) { return ReadElement(element); });
        return true;
    }

    template <class T>
    bool ReadElement(T& element)
    {
        // An omitted enumerator says no more than an unknown one, and is left out like it, not taken as the first.
        if constexpr (std::is_enum_v<T>)
            return !Helper::SkipIfEmpty(myCursor) && Parse(element);
        else
            return Read(element);
    }

    std::string_view& myCursor;
    P21RM_ParserContext& myContext;
    bool myRanShort = false;
};

} // namespace orvek::internal
