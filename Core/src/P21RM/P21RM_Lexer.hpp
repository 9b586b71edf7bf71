#pragma once

#include <Base/Base_String.hpp>

#include <span>
#include <vector>

//! The character level of ISO 10303-21.
namespace orvek::internal::P21RM_Lexer {

//! The text from one semicolon to the next.
struct Statement
{
    std::span<char> text;
    std::size_t linesBefore = 0; //!< line breaks before its first token
    std::size_t lines = 0;       //!< all its line breaks
    bool wellFormed = true;
};

//! Cuts a file into statements, which together cover all of it. A stray quote or a missing semicolon only spoils the
//! statement that has it.
Base_Vector<Statement> Split(Base_String& file);

//! Removes blanks, line breaks, comments and the semicolon in place, counts the lines and checks the parentheses.
void Compact(Statement& statement);

//! The position of the quote that closes the string opened at `open`; npos when there is no plausible one.
std::size_t EndOfString(std::string_view text, std::size_t open);

//! The position of the first "," or ")" of compacted text that is neither nested nor quoted; the size if there is none.
std::size_t EndOfParameter(std::string_view text);

//! The position of the ")" that closes the "(" at `open` of compacted text; the size if there is none.
std::size_t EndOfGroup(std::string_view text, std::size_t open);

//! The UTF-8 form of what stands between a string's quotes.
Base_String DecodeString(std::string_view text);

} // namespace orvek::internal::P21RM_Lexer
