/*
 * Turns an entity into the text of its Part 21 record, appended to the caller's string. The
 * applier dispatches on the entity's class; the dispatcher then picks a full record, a partial
 * record or a complex instance, and a short-lived writer puts out the keyword, the attributes and
 * the closing parenthesis. A complex instance is gathered from two sources: the levels of its own
 * class, and its separate parts, which go back through the context's applier with a request for
 * partial records.
 */
#include <STEPWM/STEPWM_DriverApplier.hpp>

#include <P21WM/P21WM_FormatterHelper.hpp>
#include <STEPSchema/STEPSchema_EnumCodec.hpp>
#include <STEPSchema/STEPSchema_Reflection.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvek::internal {

namespace {

//! Newer schemas derive the dimensions of a conversion-based unit, so a file that was read may not have stated them.
bool LeavesDimensionsToBeDerived(const STEPSchema_NamedUnit& unit)
{
    // True makes the writer put "*" where the unset dimensions would stand. Other kinds of unit
    // give false, and so do dimensions that are stated.
    return !unit.dimensions && STEPSchema_Partial<STEPSchema_ConversionBasedUnit>(unit);
}

//! An integer literal redeclares its value as an INTEGER, which Part 21 writes without a decimal point. A value that
//! is no whole number, as a damaged file may hold, stays a real rather than lose its fraction.
bool IsWrittenAsInteger(const STEPSchema_LiteralNumber& literal)
{
    const double value = literal.the_value;
    // The range has to be checked before the writer casts to int, since casting a value outside it
    // is undefined. So 3.0 is written as 3, while 2.5 and 1e10 stay real. NaN fails the comparison
    // with its truncated self, and infinity fails the range.
    return STEPSchema_Partial<STEPSchema_IntLiteral>(literal) && value == std::trunc(value) &&
           value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

//! Appends attributes, each followed by a comma; closing the record replaces the last one.
class STEPWM_EntityWriter
{
public:
    STEPWM_EntityWriter(Base_String& out, const P21WM_FormatterContext& context) : myOut(out), myContext(context) {}

    template <class T>
    void WriteFullRecord(const T& entity)
    {
        WriteKeyword(T::kKeyword);
        WriteAllAttributes(entity);
        P21WM_FormatterHelper::CloseList(myOut);
    }

    // Writes only what T itself declares; in a complex instance the inherited attributes stand in
    // the records of their own levels.
    template <class T>
    void AppendPartialRecord(const T& entity, bool areAttributesDerived)
    {
        WriteKeyword(T::kKeyword);
        WriteOwnAttributes(entity, areAttributesDerived);
        P21WM_FormatterHelper::CloseList(myOut);
    }

private:
    void WriteKeyword(std::string_view keyword) { myOut.append(keyword) += '('; }

    template <class T>
    void WriteAllAttributes(const T& entity)
    {
        STEPSchema_ForEachLevel(entity, [this](const auto& level) {
            // The pointer types match just at the level whose attributes T redeclares as derived,
            // and this is settled at compile time.
            this->WriteOwnAttributes(level, std::is_same_v<decltype(&level), const typename T::DerivedAttributesOf*>);
        });
    }

    template <class T>
    void WriteOwnAttributes(const T& entity, bool areDerived)
    {
        if constexpr (std::is_same_v<T, STEPSchema_NamedUnit>)
            areDerived = areDerived || LeavesDimensionsToBeDerived(entity);
        // This branch returns before the loop below, so it has to add its own comma. A derived
        // literal skips it and gets "*" from the loop.
        if constexpr (std::is_same_v<T, STEPSchema_LiteralNumber>) {
            if (!areDerived && IsWrittenAsInteger(entity)) {
                P21WM_FormatterHelper::Format(static_cast<int>(entity.the_value), myOut);
                myOut += ',';
                return;
            }
        }

        STEPSchema_ForEachOwnAttribute(entity, [&](const auto& attribute) {
            // A derived attribute still takes its place in the list, so the number of parameters
            // stays that of the class.
            if (areDerived)
                myOut += '*';
            else
                WriteValue(attribute);
            myOut += ',';
        });
    }

    template <class A>
    void WriteValue(const A& value)
    {
        // A select is reduced to the entity it holds and is then formatted like a plain reference.
        if constexpr (STEPSchema_IsReference<A> || STEPSchema_IsSelect<A>)
            P21WM_FormatterHelper::Format(STEPSchema_As<STEPSchema_BaseEntity>(value), myOut, myContext);
        else if constexpr (std::is_enum_v<A>)
            P21WM_FormatterHelper::FormatEnum(STEPSchema_EnumGenerator<A>::Name(value), myOut);
        else
            P21WM_FormatterHelper::Format(value, myOut);
    }

    template <class A>
    void WriteValue(const std::optional<A>& value)
    {
        if (value)
            WriteValue(*value);
        else
            myOut += '$';
    }

    template <class A>
    void WriteValue(const Base_Vector<A>& list)
    {
        // Elements go back through the overloads of WriteValue, so references, enumerators and
        // nested lists each get their own form.
        P21WM_FormatterHelper::FormatList(list, myOut, [this](const A& element) { this->WriteValue(element); });
    }

    // Both are borrowed: the string and the context must outlive the writer, which the dispatcher
    // creates as a temporary.
    Base_String& myOut;
    const P21WM_FormatterContext& myContext;
};

//! Chooses the form of record that suits an entity's class.
struct STEPWM_DriverDispatcher
{
    Base_String& out;
    const P21WM_FormatterContext& context;
    bool fullRecord;

    template <class T>
    void operator()(const T& entity) const
    {
        if constexpr (T::kKind == P21Schema_EntityKind::ComplexInstance) {
            if (fullRecord)
                WriteComplexInstance(entity);
        } else if (fullRecord) {
            STEPWM_EntityWriter(out, context).WriteFullRecord(entity);
        } else if constexpr (T::kKind == P21Schema_EntityKind::Entity) {
            STEPWM_EntityWriter(out, context).AppendPartialRecord(entity, false);
        }
    }

    template <class T>
    void WriteComplexInstance(const T& entity) const
    {
        // One string for each partial record, because they must be sorted before they can be
        // joined.
        Base_Vector<Base_String> records;
        STEPSchema_ForEachLevel(entity, [&](const auto& level) {
            using Level = std::remove_cvref_t<decltype(level)>;
            // T is the combination itself and gets no partial record; each of its other levels
            // does.
            if constexpr (!std::is_same_v<Level, T>)
                STEPWM_EntityWriter(records.emplace_back(), context)
                    .AppendPartialRecord(level, IsDerivedByAPart(entity, Level::kType));
        });
        WritePartialRecords(std::move(records), entity);
    }

    void WritePartialRecords(Base_Vector<Base_String> records, const P21Schema_CombinedEntity& entity) const
    {
        for (const auto& part : entity.parts) {
            // Empty parts are skipped before a string is added for them, so they leave no blank
            // record.
            if (part)
                context.applier.Apply(*part, records.emplace_back(), context, false);
        }

        // Part 21 wants them in the order of their keywords; "(" sorts before every character of a keyword.
        std::sort(records.begin(), records.end());
        // The outer parentheses enclose the records without any separator, as in
        // (LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.)).
        out += '(';
        for (const Base_String& record : records)
            out += record;
        out += ')';
    }

    static bool IsDerivedByAPart(const P21Schema_CombinedEntity& entity, const P21Schema_EntityType& level)
    {
        // Types are compared by address, which relies on one type object per class. One part that
        // redeclares the level is enough to turn the level's attributes into "*".
        return std::any_of(entity.parts.begin(), entity.parts.end(),
                           [&](const auto& part) { return part && part->Type().derivedAttributesOf == &level; });
    }
};

} // namespace

void STEPWM_DriverApplier::Apply(const P21Schema_BaseEntity& entity, Base_String& out,
                                 const P21WM_FormatterContext& context, bool fullRecord) const
{
    STEPSchema_Dispatch(entity, STEPWM_DriverDispatcher{out, context, fullRecord});
}

} // namespace orvek::internal
