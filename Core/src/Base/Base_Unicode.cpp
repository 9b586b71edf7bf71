#include <Base/Base_Unicode.hpp>

namespace orvek::internal::Base_Unicode {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kSupplementary = 0x10000;
constexpr char32_t kLast = 0x10FFFF;

bool IsScalar(char32_t code)
{
    return code < kHighSurrogates || (code >= kSurrogatesEnd && code <= kLast);
}

std::size_t UTF8Length(char32_t code)
{
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < kSupplementary ? 3 : 4;
}

} // namespace

std::optional<char32_t> TakeUTF8(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC0 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF8 ? 4
                                             : 0;
    if (length == 0 || length > text.size())
        return std::nullopt;

    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    if (!IsScalar(code) || UTF8Length(code) != length)
        return std::nullopt;

    text.remove_prefix(length);
    return code;
}

char32_t TakeUTF16(std::u16string_view& text)
{
    const char32_t first = text.front();
    text.remove_prefix(1);
    const char32_t second = text.empty() ? 0 : text.front();
    if (first < kHighSurrogates || first >= kLowSurrogates || second < kLowSurrogates || second >= kSurrogatesEnd)
        return first;

    text.remove_prefix(1);
    return kSupplementary + ((first - kHighSurrogates) << 10) + (second - kLowSurrogates);
}

void Append(char32_t code, Base_String& utf8)
{
    if (!IsScalar(code))
        code = kReplacement;

    constexpr unsigned char kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::size_t following = UTF8Length(code) - 1;
    utf8 += static_cast<char>(kLeadBits[following] | code >> 6 * following);
    while (following-- > 0)
        utf8 += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

void Append(char32_t code, std::u16string& utf16)
{
    if (!IsScalar(code))
        code = kReplacement;

    if (code < kSupplementary) {
        utf16 += static_cast<char16_t>(code);
        return;
    }
    utf16 += static_cast<char16_t>(kHighSurrogates + ((code - kSupplementary) >> 10));
    utf16 += static_cast<char16_t>(kLowSurrogates + (code & 0x3FF));
}

} // namespace orvek::internal::Base_Unicode
