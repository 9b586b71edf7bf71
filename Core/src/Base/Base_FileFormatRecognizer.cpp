/*
 * Compares the end of a path, in lower case, with the extensions that a derived class lists for
 * reading or writing.
 */
#include <Base/Base_FileFormatRecognizer.hpp>

#include <algorithm>

namespace orvek {
namespace {

bool HasExtension(const Base_UTF16String& path, const std::vector<std::string>& extensions)
{
    Base_String text = path.ToUTF8();
    // Changing only ASCII capitals keeps multibyte UTF-8 sequences intact and the outcome
    // independent of the locale.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    return std::any_of(extensions.begin(), extensions.end(),
                       [&](const std::string& extension) { return text.ends_with(extension); });
}

} // namespace

bool Base_FileFormatRecognizer::RecognizeFileToRead(const Base_UTF16String& path) const
{
    return HasExtension(path, ReadExtensions());
}

bool Base_FileFormatRecognizer::RecognizeFileToWrite(const Base_UTF16String& path) const
{
    return HasExtension(path, WriteExtensions());
}

} // namespace orvek
