#pragma once

#include <Support/TemporaryFolder.hpp>

namespace orvek::test {

//! A whole file around the records of a data section, which start in its fourth line.
std::string Part21File(std::string_view records);

} // namespace orvek::test
