#pragma once

#include <Base/Base_UTF16String.hpp>

namespace orvek {

//! Tells from a path's extension, whatever its case, whether a file is of one format.
class ORVEK_CORE_EXPORT Base_FileFormatRecognizer
{
public:
    virtual ~Base_FileFormatRecognizer() = default;

    virtual bool RecognizeFileToRead(const Base_UTF16String& path) const;
    virtual bool RecognizeFileToWrite(const Base_UTF16String& path) const;

    //! In lower case, each with its full stop.
    virtual std::vector<std::string> ReadExtensions() const = 0;
    virtual std::vector<std::string> WriteExtensions() const = 0;
};

} // namespace orvek
