#pragma once

#include <Base/Base_UTF16String.hpp>
#include <STEP/STEP_ReaderParameters.hpp>
#include <STEP/STEP_WriterParameters.hpp>

#include <optional>
#include <vector>

//! What the command line says besides the parameters of the reader and the writer.
struct Options
{
    orvek::Base_UTF16String input;
    orvek::Base_UTF16String output;
    bool measure = false;
    bool tree = false;
    bool audit = false;
};

//! Sets the parameters that the arguments name and returns the rest; nothing for bad usage.
std::optional<Options> ParseOptions(const std::vector<std::string_view>& arguments,
                                    orvek::STEP_ReaderParameters& reading, orvek::STEP_WriterParameters& writing);

void PrintUsage(std::ostream& out);
