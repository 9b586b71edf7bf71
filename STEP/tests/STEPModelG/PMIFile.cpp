/*
 * Turns PMI records with named instances into a STEP file around a cube, and lists the PMI data of
 * the imported part as text. The constructor builds the part, registers its names and then sends
 * the units and the caller's records through Add, which swaps each @name for a reference from
 * Resolve. Read imports the finished file. Listing and FaceLinks both format their data with Line,
 * so their results can be matched.
 */
#include "PMIFile.hpp"

#include <PMIListing.hpp>

#include <TopExp_Explorer.hxx>

#include <algorithm>
#include <sstream>

namespace orvek::test {
namespace {

// The colon stands only between two non-empty texts; if both are empty, so is the line.
std::string Line(const ModelData_PMIData& data)
{
    const std::string name(data.Name().ToUTF8());
    const std::string meaning = Describe(data.SemanticElement());
    return name + (name.empty() || meaning.empty() ? "" : ": ") + meaning;
}

} // namespace

PMIFile::PMIFile(const std::string& records, double unit)
{
    const auto context = myFile.Context(unit);
    const auto cube = myFile.AddCube(10);
    const auto product = myFile.AddProduct("part", {cube.solid}, context);
    // The assignment replaces the whole map, so it has to come before the first Add.
    myNames = {{"shape", product.shape},
               {"representation", product.representation},
               {"origin", product.origin},
               {"context", context}};
    for (std::size_t i = 0; i < cube.faces.size(); ++i)
        myNames["face" + std::to_string(i)] = cube.faces[i];

    Add("@aspect=SHAPE_ASPECT('',$,@shape,.T.);"
        "@mm=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));"
        "@inSize=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(25.4),@mm);"
        "@in=(CONVERSION_BASED_UNIT('INCH',@inSize)LENGTH_UNIT()NAMED_UNIT($));"
        "@rad=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));"
        "@degSize=PLANE_ANGLE_MEASURE_WITH_UNIT(PLANE_ANGLE_MEASURE(0.0174532925199),@rad);"
        "@deg=(CONVERSION_BASED_UNIT('DEGREE',@degSize)NAMED_UNIT($)PLANE_ANGLE_UNIT());");
    Add(records);
}

// A record ends at ';' and a name at '=', ',' or ')', so neither ';' nor '@' may occur inside a
// quoted text.
void PMIFile::Add(const std::string& records)
{
    std::istringstream stream(records);
    for (std::string record; std::getline(stream >> std::ws, record, ';');) {
        for (std::size_t at = 0; (at = record.find('@')) != std::string::npos;) {
            const std::size_t length = record.find_first_of("=,)", at) - at;
            record.replace(at, length, Resolve(record.substr(at + 1, length - 1)));
        }
        // Searched for after the replacement, which shifts positions. What stands to its left is
        // by now a reserved reference.
        const std::size_t equals = record.find('=');
        if (equals == std::string::npos)
            myFile.Add(record);
        else
            myFile.Set(record.substr(0, equals), record.substr(equals + 1));
    }
}

// The first mention of a name, whether use or definition, reserves its instance, so records may
// refer to names defined further on. References into a std::map stay valid while names are added.
const ProductFile::Ref& PMIFile::Resolve(const std::string& name)
{
    ProductFile::Ref& reference = myNames[name];
    if (reference.empty())
        reference = myFile.Reserve();
    return reference;
}

ModelData_Part PMIFile::Read(STEP_Reader& reader) const
{
    return Import(myFile, reader).Roots().at(0).As<ModelData_Part>();
}

ModelData_Part PMIFile::Read() const
{
    STEP_Reader reader;
    return Read(reader);
}

PMIFile::Lines Listing(const ModelData_Part& part)
{
    PMIFile::Lines lines;
    const ModelData_PMITable table = part.PMI();
    for (const auto& data : ModelData_PMITable::PMIDataIterator(table))
        lines.push_back(Line(data));
    return lines;
}

PMIFile::Lines FaceLinks(const ModelData_Part& part)
{
    PMIFile::Lines lines;
    const auto brep = part.BRepRepresentation();
    for (const auto& body : brep.Get())
        for (TopExp_Explorer face(body, TopAbs_FACE); face.More(); face.Next())
            for (const auto& data : ModelData_BRepRepresentation::PMIDataIterator(face.Current(), brep))
                lines.push_back(std::string(brep.Name(face.Current()).ToUTF8()) + " " + Line(data));
    // Makes the result independent of the order in which faces are explored; repeated lines are
    // kept.
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace orvek::test
