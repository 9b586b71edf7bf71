#include <P21RM/P21RM_Lexer.hpp>

#include <algorithm>
#include <array>
#include <cstring>

namespace orvek::internal::P21RM_Lexer {
namespace {

constexpr auto npos = std::string_view::npos;

//! The deepest attribute of the schema has four levels. The limit bounds the recursion of the readers.
constexpr int kMaxNesting = 32;

//! Each escaped quote may be where a damaged statement's successor opens a string, so without a limit a crafted file
//! would be searched to its end once per statement.
constexpr int kMaxEscapedQuotes = 64;

constexpr bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

//! The characters that Compact just copies.
constexpr auto kIsPlain = [] {
    std::array<bool, 256> plain{};
    for (std::size_t c = ' ' + 1; c < plain.size(); ++c)
        plain[c] = std::string_view("'()/;").find(static_cast<char>(c)) == npos;
    return plain;
}();

bool IsAt(std::string_view text, std::size_t position, char c)
{
    return position < text.size() && text[position] == c;
}

//! Writers that wrap lines at a fixed width also cut a doubled quote or the mark of a comment in two.
std::size_t AfterLineBreaks(std::string_view text, std::size_t position)
{
    while (IsAt(text, position, '\n') || IsAt(text, position, '\r'))
        ++position;
    return position;
}

std::size_t AfterBlanks(std::string_view text, std::size_t position)
{
    while (position < text.size() && IsBlank(text[position]))
        ++position;
    return position;
}

bool StartsComment(std::string_view text, std::size_t position)
{
    return IsAt(text, position, '/') && IsAt(text, AfterLineBreaks(text, position + 1), '*');
}

std::size_t AfterComment(std::string_view text, std::size_t start)
{
    for (std::size_t star = text.find('*', start); (star = text.find('*', star + 1)) != npos;) {
        const std::size_t next = AfterLineBreaks(text, star + 1);
        // In a banner, a line of stars may be followed by one that begins like a comment.
        const bool isBanner = next != star + 1 && IsAt(text, next + 1, '*');
        if (IsAt(text, next, '/') && !isBanner)
            return next + 1;
    }
    return text.size();
}

//! Whether a string may end just before this position.
bool IsDelimiterNext(std::string_view text, std::size_t position)
{
    position = AfterBlanks(text, position);
    return position == text.size() || text[position] == ',' || text[position] == ')' || StartsComment(text, position);
}

//! Where a statement with a stray quote most likely ends: after the next ");".
std::size_t Resynchronise(std::string_view text, std::size_t position)
{
    while ((position = text.find(')', position)) != npos) {
        position = AfterBlanks(text, position + 1);
        if (IsAt(text, position, ';'))
            return position + 1;
    }
    return text.size();
}

//! Takes the string itself because the search relies on the terminating zero.
Statement NextStatement(Base_String& file, std::size_t start)
{
    const std::string_view text = file;
    const auto upTo = [&](std::size_t end, bool wellFormed) {
        return Statement{{file.data() + start, end - start}, 0, 0, wellFormed};
    };

    std::size_t assignment = npos;
    for (std::size_t at = start; (at += std::strcspn(file.c_str() + at, ";'/=")) < text.size();) {
        if (text[at] == ';')
            return upTo(at + 1, true);

        if (text[at] == '\'') {
            const std::size_t close = EndOfString(text, at);
            if (close == npos)
                return upTo(Resynchronise(text, at), false);
            at = close;
        } else if (StartsComment(text, at)) {
            at = AfterComment(text, at) - 1;
        } else if (text[at] == '=') {
            // A second "#n=" begins the next record: this one has lost its end.
            const std::size_t name = assignment == npos ? npos : text.substr(assignment, at - assignment).rfind('#');
            if (name != npos)
                return upTo(assignment + name, false);
            assignment = at;
        }
        ++at;
    }
    return upTo(text.size(), true);
}

} // namespace

std::size_t EndOfString(std::string_view text, std::size_t open)
{
    // \S\' is the section sign, and its quote need not be doubled.
    const auto isEscaped = [&](std::size_t quote) { return text.substr(open, quote - open).ends_with("\\S\\"); };

    int escapedQuotes = 0;
    for (std::size_t quote = open; (quote = text.find('\'', quote + 1)) != npos;) {
        const std::size_t next = AfterLineBreaks(text, quote + 1);
        if (IsAt(text, next, '\'')) {
            if (isEscaped(quote) && IsDelimiterNext(text, next + 1))
                return next;
            quote = next;
        } else if (IsDelimiterNext(text, next)) {
            return quote;
        } else if (!isEscaped(quote) || ++escapedQuotes > kMaxEscapedQuotes) {
            return npos;
        }
    }
    return npos;
}

Base_Vector<Statement> Split(Base_String& file)
{
    constexpr std::size_t kUsualLength = 48;
    Base_Vector<Statement> statements;
    statements.reserve(file.size() / kUsualLength);
    for (std::size_t start = 0; start < file.size(); start += statements.back().text.size())
        statements.push_back(NextStatement(file, start));
    return statements;
}

void Compact(Statement& statement)
{
    char* const begin = statement.text.data();
    const std::string_view text(begin, statement.text.size());
    char* out = begin;
    int depth = 0;
    const auto countLine = [&](char c) {
        if (c != '\n')
            return;
        ++statement.lines;
        statement.linesBefore += out == begin;
    };

    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (kIsPlain[static_cast<unsigned char>(c)]) {
            *out++ = c;
        } else if (c == '(' || c == ')') {
            *out++ = c;
            depth += c == '(' ? 1 : -1;
            statement.wellFormed &= depth >= 0 && depth <= kMaxNesting;
        } else if (c == '\'') {
            const std::string_view literal = text.substr(at, std::min(EndOfString(text, at), text.size()) - at + 1);
            at += literal.size() - 1;
            for (const char quoted : literal) {
                countLine(quoted);
                if (quoted != '\n' && quoted != '\r')
                    *out++ = quoted;
            }
        } else if (c == '/' && StartsComment(text, at)) {
            const std::string_view comment = text.substr(at, AfterComment(text, at) - at);
            at += comment.size() - 1;
            std::for_each(comment.begin(), comment.end(), countLine);
        } else if (c == '/') {
            *out++ = c;
        } else {
            countLine(c);
        }
    }
    statement.wellFormed &= depth == 0;
    statement.text = {begin, out};
}

std::size_t EndOfParameter(std::string_view text)
{
    std::size_t depth = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (depth == 0 && (c == ',' || c == ')'))
            return at;
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        else if (c == '\'' && (at = EndOfString(text, at)) == npos)
            break;
    }
    return text.size();
}

std::size_t EndOfGroup(std::string_view text, std::size_t open)
{
    std::size_t at = open;
    do
        at += 1 + EndOfParameter(text.substr(at + 1));
    while (at < text.size() && text[at] == ',');
    return at;
}

} // namespace orvek::internal::P21RM_Lexer
