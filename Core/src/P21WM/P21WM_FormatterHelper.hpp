#pragma once

#include <P21Schema/P21Schema_BaseSelect.hpp>
#include <P21WM/P21WM_DriverApplier.hpp>

#include <stdexcept>

namespace orvek::internal {

//! Raised for a value that Part 21 cannot express. P21WM_Formatter turns it into a failed write.
class ORVEK_CORE_EXPORT P21WM_FormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

//! Appends single values in their Part 21 form. The text is pure ASCII and independent of the locale.
struct ORVEK_CORE_EXPORT P21WM_FormatterHelper
{
    //! The shortest text that reads back as the same number, such as "2.", "0.1" or "1.E-07".
    //! Raises P21WM_FormatError for NaN and infinity.
    static void Format(double value, Base_String& out);
    static void Format(int value, Base_String& out);
    static void Format(bool value, Base_String& out);

    //! A quoted literal. A byte that is not well-formed UTF-8 is taken as Latin-1.
    static void Format(const Base_String& text, Base_String& out);

    //! "#n" for an instance, KEYWORD(value) for a typed value and "$" for null.
    //! Raises P21WM_FormatError for an instance that is not in the context's model.
    static void Format(const P21Schema_BaseEntity* entity, Base_String& out, const P21WM_FormatterContext& context);
    static void Format(const P21Schema_BaseSelect& select, Base_String& out, const P21WM_FormatterContext& context)
    {
        Format(select.Entity().get(), out, context);
    }

    //! ".NAME.". Raises P21WM_FormatError for an empty name, which is that of a value outside its enumeration.
    static void FormatEnum(std::string_view name, Base_String& out);

    static void FormatInstanceName(std::uint64_t number, Base_String& out);

    //! "(a,b,c)", where formatElement(element) appends each of them.
    template <class List, class FormatElement>
    static void FormatList(const List& list, Base_String& out, FormatElement&& formatElement)
    {
        out += '(';
        for (const auto& element : list) {
            formatElement(element);
            out += ',';
        }
        CloseList(out);
    }

    //! Ends a list in which every element was followed by a comma.
    static void CloseList(Base_String& out)
    {
        if (out.back() == ',')
            out.back() = ')';
        else
            out += ')';
    }
};

} // namespace orvek::internal
