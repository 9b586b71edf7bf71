/*
 * Parses a tiny file with the internal parser, walks the entities with a visitor derived here and
 * formats them again. The parsed entities become the roots of a model builder, which serves both
 * the visit and the output.
 */
#include <P21RM/P21RM_Parser.hpp>
#include <STEP/STEP_Reader.hpp>
#include <STEPBase/STEPBase_EntityVisitor.hpp>
#include <STEPSchema/STEPSchema_RepresentationItem.hpp>
#include <STEPWG/STEPWG_ModelBuilder.hpp>
#include <STEPWM/STEPWM_Formatter.hpp>

#include <gtest/gtest.h>

#include <sstream>

using namespace orvek;
using namespace orvek::internal;

namespace {

// The using-declaration keeps the other VisitLeave overloads visible, which the override would
// hide.
struct NameCollector : STEPBase_VoidEntityVisitor<true>
{
    using STEPBase_VoidEntityVisitor::VisitLeave;
    void VisitLeave(const STEPSchema_RepresentationItem& item) override { names += item.name; }

    std::string names;
};

} // namespace

TEST(Exports, AnotherLibraryCanParseVisitAndWriteEntities)
{
    const STEP_Reader reader; // builds the keyword table
    const Base_FileSource source([](const auto&) {
        return std::make_shared<std::istringstream>(
            "ISO-10303-21;DATA;#5=POINT('p');#6=VERTEX_POINT('v',#5);#7=CURVE('c');ENDSEC;END-ISO-10303-21;");
    });
    const auto model = std::make_shared<STEPBase_Model>();
    P21RM_Parser<STEPBase_Model> parser(model, {}, {}, std::make_shared<Base_RWInfo>(), source);
    ASSERT_TRUE(parser.Parse("any"));

    STEPWG_ModelBuilder file("");
    // The null root has to be passed over. The curve comes first, so #7, #6 and #5 are written as
    // #1, #2 and #3.
    file.roots = {model->Entities().at(2), nullptr, model->Entities().at(1)};
    NameCollector collector;
    file.AcceptRootEntity(collector);
    EXPECT_EQ(collector.names, "cvp");

    std::ostringstream stream;
    ASSERT_TRUE(STEPWM_Formatter().Format(*file.Build(), stream));
    EXPECT_NE(stream.str().find("#1=CURVE('c');\n#2=VERTEX_POINT('v',#3);\n#3=POINT('p');"), std::string::npos);
}
