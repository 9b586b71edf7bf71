/*
 * Fills the part of the file name record that does not depend on the schema, stamping it with the
 * current UTC time.
 */
#include <P21WM/P21WM_FileHeaderBuilder.hpp>

#include <chrono>
#include <cstdio>

namespace orvek::internal {

namespace {

constexpr const char* kProducer = "OrvEk";

Base_String TimeStamp()
{
    using namespace std::chrono;
    const auto now = floor<seconds>(system_clock::now());
    // The remainder after whole days is the time of day: 90061 seconds after the epoch give
    // 1970-01-02T01:01:01+00:00.
    const auto midnight = floor<days>(now);
    const year_month_day date(midnight);
    const hh_mm_ss<seconds> time(now - midnight);

    char text[80];
    std::snprintf(text, sizeof(text), "%04d-%02u-%02uT%02d:%02d:%02d+00:00", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

} // namespace

// Each resize leaves one empty string in a list handed in empty, which is printed as ('').
void P21WM_FileHeaderBuilder::BuildNameCommon(const Base_UTF16String& name, P21Schema_FileName& record)
{
    record.name = name.ToUTF8();
    record.time_stamp = TimeStamp();
    // These two lists must not be empty.
    record.author.resize(1);
    record.organization.resize(1);
    record.preprocessor_version = kProducer;
    record.originating_system = kProducer;
}

} // namespace orvek::internal
