#pragma once

#include <P21RM/P21RM_ParserContext.hpp>
#include <P21Schema/P21Schema_BaseSelect.hpp>
#include <P21Schema/P21Schema_CombinedEntity.hpp>

#include <unordered_set>

namespace orvek::internal {

//! Readers of single parameters. The cursor views the rest of a record without blanks and comments. Each reader moves
//! it past one parameter and the "," or ")" after that, whatever the parameter holds; where that is not a value of the
//! expected kind, the target stays as it was.
struct ORVEK_CORE_EXPORT P21RM_ParserHelper
{
    using Cursor = std::string_view;
    using Names = std::unordered_set<std::string_view, OrvekHash, OrvekEqual>;

    //! Consumes "$" or "*". The end of a record that is too short counts as such.
    static bool SkipIfEmpty(Cursor& cursor)
    {
        if (!cursor.empty() && cursor.front() != '$' && cursor.front() != '*')
            return false;
        TakeParameter(cursor);
        return true;
    }

    //! After a value that was read in place up to `end`, which is not inside a string or a nested list.
    static void ConsumeSource(Cursor& cursor, const char* end)
    {
        cursor.remove_prefix(static_cast<std::size_t>(end - cursor.data()));
        if (!cursor.empty() && (cursor.front() == ',' || cursor.front() == ')'))
            cursor.remove_prefix(1);
        else
            TakeParameter(cursor);
    }

    //! The parameter's text as it stands.
    static std::string_view TakeParameter(Cursor& cursor);

    static bool StartsNumber(Cursor cursor);

    //! The number of parameters of a record, whose text begins after its "(" and ends with its ")".
    static std::size_t CountParameters(Cursor parameters);

    static void ParseReal(Cursor& cursor, double& value, P21RM_ParserContext& context);
    static void ParseInteger(Cursor& cursor, int& value, P21RM_ParserContext& context);
    static void ParseImpl(Cursor& cursor, bool& value);
    static void ParseImpl(Cursor& cursor, Base_String& value);

    //! False for a typed value that is unknown or unreadable.
    static bool ParseImpl(Cursor& cursor, P21Schema_BaseSelect& value, P21RM_ParserContext& context);

    //! Null unless the parameter names an instance of the file.
    static P21Schema_BaseEntity* ParseEntity(Cursor& cursor, const P21RM_ParserContext& context);

    //! Appends the elements for which readElement(element) returns true.
    template <class Element, class ReadElement>
    static void ParseList(Cursor& cursor, Base_Vector<Element>& list, const ReadElement& readElement)
    {
        if (cursor.starts_with('(') && !cursor.starts_with("()")) {
            list.reserve(GuessLength(cursor));
            cursor.remove_prefix(1);
            for (bool more = !cursor.empty(); more; more = !cursor.empty() && cursor.data()[-1] == ',')
                if (!readElement(list.emplace_back()))
                    list.pop_back();
        }
        ConsumeSource(cursor, cursor.data());
    }

    //! Reads the partial records of a complex instance: those named in `bases` into the entity, the others into parts.
    static void ParseCombined(Cursor& cursor, P21Schema_BaseEntity& entity, P21Schema_CombinedEntity& combined,
                              const Names& bases, P21RM_ParserContext& context);

    struct Record
    {
        std::string_view keyword; //!< empty when the text began with no KEYWORD(...)
        Cursor parameters;        //!< from after the "(" up to and including the ")"
    };

    //! Takes KEYWORD(...) off the front of the text.
    static Record TakeRecord(Cursor& cursor);

private:
    //! Exact for a list of numbers or references, which saves most lists all reallocation.
    static std::size_t GuessLength(Cursor list);
};

} // namespace orvek::internal
