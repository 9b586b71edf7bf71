/*
 * Gives .stp and .step as the extensions of STEP files, with one list for both reading and
 * writing.
 */
#pragma once

#include <Base/Base_FileFormatRecognizer.hpp>

namespace orvek::internal {

class STEPBase_FileFormatRecognizer : public Base_FileFormatRecognizer
{
public:
    std::vector<std::string> ReadExtensions() const override { return {".stp", ".step"}; }
    std::vector<std::string> WriteExtensions() const override { return ReadExtensions(); }
};

} // namespace orvek::internal
