/*
 * Converts between record text and entities for the tests. ParseRecords wraps the records into a
 * file with Part21File and has ParseFile read it; Records goes the opposite way through the model
 * builder and the formatter, then strips all but the records. Both raise exceptions, so a broken
 * fixture ends a test at once.
 */
#include <Support/Part21.hpp>

#include <P21RM/P21RM_Parser.hpp>
#include <STEPBase/STEPBase_Helper.hpp>
#include <STEPWG/STEPWG_ModelBuilder.hpp>
#include <STEPWM/STEPWM_Formatter.hpp>

#include <sstream>

namespace orvek::test {

using namespace internal;

std::string Part21File(std::string_view records)
{
    return "ISO-10303-21;\nHEADER;FILE_DESCRIPTION((''),'2;1');FILE_NAME('','',(''),(''),'','','');"
           "FILE_SCHEMA(('AUTOMOTIVE_DESIGN'));ENDSEC;\nDATA;\n" +
           std::string(records) + "\nENDSEC;\nEND-ISO-10303-21;\n";
}

std::shared_ptr<STEPBase_Model> ParseFile(std::string_view text, const std::shared_ptr<Base_RWInfo>& info,
                                          bool parallel)
{
    STEPBase_Helper::InitStatic();
    Base_ReaderParametersImpl parameters;
    parameters.Parallel = parallel;
    // Each request for the source gets a new stream over its own copy of the text.
    const Base_FileSource source([&](const auto&) { return std::make_shared<std::istringstream>(std::string(text)); });

    const auto model = std::make_shared<STEPBase_Model>();
    return P21RM_Parser<STEPBase_Model>(model, parameters, {}, info, source).Parse("test.stp") ? model : nullptr;
}

std::shared_ptr<STEPBase_Model> ParseRecords(std::string_view records)
{
    const auto info = std::make_shared<Base_RWInfo>();
    auto model = ParseFile(Part21File(records), info);
    if (!model)
        throw std::invalid_argument(info->FailureReason().ToUTF8().Data());
    // Parsing can succeed in spite of such errors. Other import errors pass, since some tests feed
    // in records with unfitting values on purpose.
    for (const Base_ImportError& error : info->ImportErrors())
        if (error.description == "Malformed record" || error.description == "Repeated instance number")
            throw std::invalid_argument(error.details.ToUTF8().Data());
    return model;
}

std::string DataSection(const std::string& file)
{
    return file.substr(file.find("DATA;"));
}

std::string Records(const boost::intrusive_ptr<STEPSchema_BaseEntity>& root)
{
    STEPWG_ModelBuilder builder("");
    builder.roots = {root};
    std::ostringstream stream;
    if (!STEPWM_Formatter().Format(*builder.Build(), stream))
        throw std::runtime_error("the records cannot be written");

    std::string records = DataSection(stream.str());
    // Cuts the tail from the last ENDSEC; on, then the head up to the first semicolon, the one of
    // DATA;.
    records.erase(records.rfind("ENDSEC;")).erase(0, records.find(';') + 1);
    std::erase(records, '\n');
    return records;
}

} // namespace orvek::test
