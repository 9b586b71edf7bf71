/*
 * Turns the text of a record's parameters into numbers, strings, references and nested entities,
 * moving the caller's cursor along. Numbers are read in place with std::from_chars, and
 * ConsumeSource then steps over what is left of the parameter; strings and typed values are first
 * cut out whole by TakeParameter. TakeRecord splits typed values and the partial records of
 * complex instances, which go to the driver that the context finds for their keyword. References
 * are looked up in the context too, so its instances must be set beforehand.
 */
#include <P21RM/P21RM_ParserHelper.hpp>

#include <P21RM/P21RM_Lexer.hpp>

#include <charconv>
#include <cmath>

namespace orvek::internal {
namespace {

using Cursor = P21RM_ParserHelper::Cursor;

constexpr std::string_view kOutOfRange = "Number out of range";

template <class Number>
std::from_chars_result ReadNumber(Cursor text, Number& value)
{
    // std::from_chars accepts no leading plus sign. On an error it leaves the value untouched.
    return std::from_chars(text.data() + text.starts_with('+'), text.data() + text.size(), value);
}

bool IsUnderflow(std::string_view number)
{
    // from_chars gives the same error for too large and too small, so the exponent's sign decides:
    // 1.E-400 is an underflow, 1.E400 is not.
    const std::size_t exponent = number.find_first_of("Ee");
    return exponent != std::string_view::npos && number.substr(exponent + 1).starts_with('-');
}

} // namespace

std::string_view P21RM_ParserHelper::TakeParameter(Cursor& cursor)
{
    const std::string_view parameter = cursor.substr(0, P21RM_Lexer::EndOfParameter(cursor));
    cursor.remove_prefix(std::min(parameter.size() + 1, cursor.size()));
    return parameter;
}

bool P21RM_ParserHelper::StartsNumber(Cursor cursor)
{
    double ignored = 0.0;
    // from_chars also accepts INF and NAN.
    return ReadNumber(cursor, ignored).ec == std::errc() && std::isfinite(ignored);
}

std::size_t P21RM_ParserHelper::CountParameters(Cursor parameters)
{
    if (parameters.starts_with(')'))
        return 0;
    // The last parameter takes the closing ")" with it, so "1,2)" is used up after two rounds.
    std::size_t count = 0;
    for (; !parameters.empty(); ++count)
        TakeParameter(parameters);
    return count;
}

void P21RM_ParserHelper::ParseReal(Cursor& cursor, double& value, P21RM_ParserContext& context)
{
    // Read into a local because INF or NAN would succeed and overwrite the target. An underflow
    // keeps the old value without a report.
    double number = 0.0;
    const auto [end, error] = ReadNumber(cursor, number);
    if (error == std::errc() && std::isfinite(number))
        value = number;
    else if (error != std::errc::invalid_argument && !IsUnderflow({cursor.data(), end}))
        context.Report(kOutOfRange);
    ConsumeSource(cursor, end);
}

void P21RM_ParserHelper::ParseInteger(Cursor& cursor, int& value, P21RM_ParserContext& context)
{
    const auto [end, error] = ReadNumber(cursor, value);
    if (error == std::errc::result_out_of_range)
        context.Report(kOutOfRange);
    ConsumeSource(cursor, end);
}

void P21RM_ParserHelper::ParseImpl(Cursor& cursor, bool& value)
{
    value = TakeParameter(cursor).starts_with(".T");
}

void P21RM_ParserHelper::ParseImpl(Cursor& cursor, Base_String& value)
{
    const std::string_view literal = TakeParameter(cursor);
    if (literal.size() > 2 && literal.front() == '\'' && literal.back() == '\'')
        value = P21RM_Lexer::DecodeString(literal.substr(1, literal.size() - 2));
}

bool P21RM_ParserHelper::ParseImpl(Cursor& cursor, P21Schema_BaseSelect& value, P21RM_ParserContext& context)
{
    if (cursor.starts_with('#')) {
        value.SetEntity(ParseEntity(cursor, context));
        return true;
    }

    // Moves the cursor past the whole value first, so the early returns below need not.
    Cursor text = TakeParameter(cursor);
    Record typed = TakeRecord(text);
    if (typed.keyword.empty())
        return false;
    const P21RM_BaseDriver* driver = context.Driver(typed.keyword, P21Schema_EntityKind::TypedValue);
    if (!driver)
        return false;

    auto entity = driver->Create();
    if (!driver->Read(typed.parameters, *entity, context, false))
        return false;
    value.SetEntity(std::move(entity));
    return true;
}

P21Schema_BaseEntity* P21RM_ParserHelper::ParseEntity(Cursor& cursor, const P21RM_ParserContext& context)
{
    if (!cursor.starts_with('#')) {
        TakeParameter(cursor);
        return nullptr;
    }
    std::uint64_t number = 0;
    const auto [end, error] = ReadNumber(cursor.substr(1), number);
    ConsumeSource(cursor, end);
    return error == std::errc() ? context.Instance(number) : nullptr;
}

void P21RM_ParserHelper::ParseCombined(Cursor& cursor, P21Schema_BaseEntity& entity, P21Schema_CombinedEntity& combined,
                                       const Names& bases, P21RM_ParserContext& context)
{
    // Ends at the ")" that closes the instance, where TakeRecord finds no keyword.
    for (Record partial; !(partial = TakeRecord(cursor)).keyword.empty();) {
        const P21RM_BaseDriver* driver = context.Driver(partial.keyword, P21Schema_EntityKind::Entity);
        if (!driver)
            continue;
        auto& target = bases.contains(partial.keyword) ? entity : *combined.parts.emplace_back(driver->Create());
        driver->Read(partial.parameters, target, context, false);
    }
}

P21RM_ParserHelper::Record P21RM_ParserHelper::TakeRecord(Cursor& cursor)
{
    const std::size_t open = cursor.find_first_of("(),'");
    if (open == 0 || open == Cursor::npos || cursor[open] != '(')
        return {};

    // For "A(1,2)B(3)", open is 1 and the group ends at 5, which gives "1,2)" and leaves "B(3)".
    // Without a closing ")", substr clips the length to the rest.
    const Record record = {cursor.substr(0, open),
                           cursor.substr(open + 1, P21RM_Lexer::EndOfGroup(cursor, open) - open)};
    cursor.remove_prefix(open + 1 + record.parameters.size());
    return record;
}

// Counts commas up to the first ")": "(1,2,3)" gives 3, but so does "((1,2,3),(4,5,6))" with its
// two elements. The result may only serve as a hint for reserving.
std::size_t P21RM_ParserHelper::GuessLength(Cursor list)
{
    std::size_t length = 1;
    for (std::size_t at = 1; at < list.size() && list[at] != ')'; ++at)
        length += list[at] == ',';
    return length;
}

} // namespace orvek::internal
