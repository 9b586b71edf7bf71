#include <Support/Part21.hpp>

namespace orvek::test {

std::string Part21File(std::string_view records)
{
    return "ISO-10303-21;\nHEADER;FILE_DESCRIPTION((''),'2;1');FILE_NAME('','',(''),(''),'','','');"
           "FILE_SCHEMA(('AUTOMOTIVE_DESIGN'));ENDSEC;\nDATA;\n" +
           std::string(records) + "\nENDSEC;\nEND-ISO-10303-21;\n";
}

} // namespace orvek::test
