#include <STEPBase/STEPBase_FileNames.hpp>

#include <Base/Base_Unicode.hpp>

#include <algorithm>

namespace orvek::internal {
namespace {

// File systems allow 255 bytes; the rest is for the counter, the extension and the suffix of a temporary file.
constexpr std::size_t kMaxBytes = 180;
constexpr const char* kExtension = ".stp";

//! Capitals from first to last, every step-th, whose small letters lie at a fixed distance.
struct CapitalRange
{
    char16_t first;
    char16_t last;
    int step;
    int distance;
};

// The C library's case mapping depends on the locale. These are the Latin, Greek, Cyrillic and Armenian letters.
constexpr CapitalRange kCapitals[] = {
    {u'A', u'Z', 1, 32},     {0x00C0, 0x00D6, 1, 32}, {0x00D8, 0x00DE, 1, 32},   {0x0100, 0x0136, 2, 1},
    {0x0139, 0x0147, 2, 1},  {0x014A, 0x0176, 2, 1},  {0x0178, 0x0178, 1, -121}, {0x0179, 0x017D, 2, 1},
    {0x01CD, 0x01DB, 2, 1},  {0x01DE, 0x01EE, 2, 1},  {0x01F8, 0x0232, 2, 1},    {0x0386, 0x0386, 1, 38},
    {0x0388, 0x038A, 1, 37}, {0x038C, 0x038C, 1, 64}, {0x038E, 0x038F, 1, 63},   {0x0391, 0x03AB, 1, 32},
    {0x03C2, 0x03C2, 1, 1},  {0x0400, 0x040F, 1, 80}, {0x0410, 0x042F, 1, 32},   {0x0460, 0x04BE, 2, 1},
    {0x04C1, 0x04CD, 2, 1},  {0x04D0, 0x052E, 2, 1},  {0x0531, 0x0556, 1, 48},   {0x1E00, 0x1EFE, 2, 1},
    {0xFF21, 0xFF3A, 1, 32},
};

char16_t FoldLetter(char16_t unit)
{
    for (const CapitalRange& range : kCapitals)
        if (unit >= range.first && unit <= range.last && (unit - range.first) % range.step == 0)
            return static_cast<char16_t>(unit + range.distance);
    return unit;
}

std::u16string FoldCase(const Base_UTF16String& name)
{
    std::u16string folded = name.Units();
    std::transform(folded.begin(), folded.end(), folded.begin(), FoldLetter);
    return folded;
}

bool IsForbidden(char32_t code)
{
    const bool isControl = code < 0x20 || (code >= 0x7F && code <= 0x9F);
    const bool isLoneSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return isControl || isLoneSurrogate || std::u32string_view(U"/\\:*?\"<>|").find(code) != std::u32string_view::npos;
}

// Windows sends what is written to "NUL.stp" or "COM1.stp" to the device.
bool IsDeviceName(const Base_UTF16String& name)
{
    std::u16string stem = FoldCase(name);
    stem.resize(std::min(stem.find(u'.'), stem.size()));
    if (stem.size() == 4 && stem[3] >= u'1' && stem[3] <= u'9')
        return stem.starts_with(u"com") || stem.starts_with(u"lpt");
    return stem == u"con" || stem == u"prn" || stem == u"aux" || stem == u"nul";
}

} // namespace

void STEPBase_FileNames::Reserve(const Base_UTF16String& fileName)
{
    myCounters.try_emplace(FoldCase(fileName), 1);
}

Base_UTF16String STEPBase_FileNames::Make(const Base_UTF16String& name)
{
    const Base_UTF16String base = SafeName(name);
    Base_UTF16String fileName = base + kExtension;
    const auto [entry, isNew] = myCounters.try_emplace(FoldCase(fileName), 1);
    if (isNew)
        return fileName;

    std::size_t& counter = entry->second;
    do
        fileName = base + "_" + std::to_string(++counter) + kExtension;
    while (!myCounters.try_emplace(FoldCase(fileName), 1).second);
    return fileName;
}

Base_UTF16String STEPBase_FileNames::SafeName(const Base_UTF16String& name)
{
    Base_String safe;
    for (std::u16string_view rest = name.Units(); !rest.empty() && safe.size() < kMaxBytes;) {
        const char32_t code = Base_Unicode::TakeUTF16(rest);
        Base_Unicode::Append(IsForbidden(code) ? U'_' : code, safe);
    }

    // As the name of a folder, ".." would be its parent; a file whose name starts with a dot is hidden.
    const bool isOnlyDots = safe.find_first_not_of(". ") == Base_String::npos;
    if (isOnlyDots || safe.starts_with('.') || IsDeviceName(safe))
        safe.insert(0, 1, '_');
    return safe;
}

} // namespace orvek::internal
