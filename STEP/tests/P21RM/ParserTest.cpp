#include <Base/Base_Logger.hpp>
#include <P21RM/P21RM_Parser.hpp>
#include <STEPBase/STEPBase_Helper.hpp>
#include <Support/Part21.hpp>

#include <gtest/gtest.h>

using namespace orvek;
using namespace orvek::internal;
using namespace orvek::test;

namespace {

using Numbers = std::vector<std::uint64_t>;
using Point = STEPSchema_CartesianPoint;

// Keeps the order of the model and does not sort, so each comparison with a list also checks the
// order of the entities.
Numbers NumbersOf(const STEPBase_Model& model)
{
    Numbers numbers;
    for (const auto& entity : model.Entities())
        numbers.push_back(entity->InstanceNumber());
    return numbers;
}

struct Parsed
{
    // The initialiser of the model passes on `info`, so `info` has to be declared first: members
    // are initialised in the order of their declaration.
    explicit Parsed(std::string_view records) : model(ParseFile(Part21File(records), info)) {}

    std::shared_ptr<Base_RWInfo> info = std::make_shared<Base_RWInfo>();
    std::shared_ptr<STEPBase_Model> model;
};

} // namespace

TEST(Keywords, TableHasEveryKeyAlsoAfterARepeatedStartUp)
{
    using Parser = P21RM_Parser<STEPBase_Model>;
    // The start-up is run explicitly here, whatever has already filled the tables. The exact list
    // of bases at the end would also show a base that was entered twice.
    STEPBase_Helper::InitStatic();
    Parser::InitDrivers();
    Parser::InitCombinedBases();

    // Each keyword leads to the driver of its own class, so no two classes claim the same keyword.
    const P21RM_DriverTable& drivers = Parser::GetDrivers();
#define LIST_TYPE(Name) &STEPSchema_##Name::kType,
    // The schema's class list applies LIST_TYPE to each class name. The macro yields the address
    // of the type object and a comma, so the expansion forms the initialiser list.
    for (const P21Schema_EntityType* type : {STEPSCHEMA_CLASSES(LIST_TYPE)}) {
        const bool isComplex = type->kind == P21Schema_EntityKind::ComplexInstance;
        for (const std::string_view keyword : {type->keyword, type->shortKeyword}) {
            // Complex instances are filed under a prefix in front of their keyword.
            const auto driver =
                drivers.find((isComplex ? std::string(P21RM_CombinedPrefix) : "") + std::string(keyword));
            // The assertion must stop the test here, since the next line dereferences the
            // iterator.
            ASSERT_NE(driver, drivers.end()) << keyword;
            EXPECT_EQ(&driver->second->Create()->Type(), type) << keyword;
        }
    }
#undef LIST_TYPE
    // The short and the long keyword share one driver, and VOLUME_UNIT is read by the driver of
    // DERIVED_UNIT.
    EXPECT_EQ(Parser::GetDrivers().at("ADVFC"), Parser::GetDrivers().at("ADVANCED_FACE"));
    EXPECT_EQ(Parser::GetDrivers().at("VOLUME_UNIT"), Parser::GetDrivers().at("DERIVED_UNIT"));
    // Subtypes that the schema does not hold are read as the classes they specialise.
    EXPECT_EQ(&drivers.at("DRAUGHTING_MODEL_ITEM_ASSOCIATION_WITH_PLACEHOLDER")->Create()->Type(),
              &STEPSchema_DraughtingModelItemAssociation::kType);
    EXPECT_EQ(&drivers.at("CAMERA_MODEL_D3_MULTI_CLIPPING")->Create()->Type(), &STEPSchema_CameraModelD3::kType);
    // Each base shows up as its long keyword followed by the short one; for CURVE the two are the
    // same.
    std::string bases;
    for (const std::string& base : Parser::GetCombinedBases())
        bases += base + " ";
    EXPECT_EQ(bases, "B_SPLINE_CURVE BSPCR B_SPLINE_SURFACE BSPSR CURVE CURVE GEOMETRIC_TOLERANCE GMTTLR "
                     "LENGTH_MEASURE_WITH_UNIT LMWU MEASURE_REPRESENTATION_ITEM MSRPIT MEASURE_WITH_UNIT MSWTUN "
                     "NAMED_UNIT NMDUNT REPRESENTATION RPRSNT REPRESENTATION_CONTEXT RPRCNT SHAPE_ASPECT SHPASP "
                     "SHAPE_REPRESENTATION_RELATIONSHIP SHRPRL TESSELLATED_ITEM TSSITM ");
}

TEST(Parser, ReadsTheLayoutsOfRealFiles)
{
    const auto info = std::make_shared<Base_RWInfo>();
    // Packs many oddities into one file: a byte order mark, a comment with a quote and a semicolon
    // before the first keyword, an undoubled apostrophe in the header, a DATA section with
    // parameters and a second one without, line breaks within a string and a number, and a control
    // character at the end.
    const auto model =
        ParseFile("\xEF\xBB\xBF/* it's; */ISO-10303-21;HEADER;FILE_NAME('Bob's part','');ENDSEC;\r\n"
                  "DATA('one',('S'));\r\n"
                  "#18446744073709551615 = CRTPNT ( 'a;/*b*/\r\nc' /* ' */ , ( +1.5 , -2.E\r\n-3 , 3 ) ) ;"
                  "ENDSEC;DATA;#7=VERTEX_POINT('v',#18446744073709551615);#2=DIRECTION($,());"
                  "ENDSEC;END-ISO-10303-21;\x1A",
                  info);
    ASSERT_TRUE(model);
    EXPECT_TRUE(info->ImportErrors().empty());
    // The file holds the records in the order UINT64_MAX, 7, 2, so the model has to put them in
    // ascending order. The largest number also shows that the full 64 bits are read.
    EXPECT_EQ(NumbersOf(*model), (Numbers{2, 7, UINT64_MAX}));

    // The vertex refers to a point in the other DATA section.
    const auto point = STEPSchema_Cast<Point>(Entity<STEPSchema_VertexPoint>(model, 7)->vertex_geometry);
    ASSERT_TRUE(point);
    // A line break inside a string is dropped, but what looks like a comment there is kept. In the
    // same way "-2.E", a line break and "-3" join to -2.E-3, which is -0.002.
    EXPECT_EQ(point->name, "a;/*b*/c");
    EXPECT_EQ(point->coordinates, (Base_Vector<double>{1.5, -0.002, 3.0}));
}

TEST(Parser, FindsTheEndsOfComments)
{
    // The cases are the shortest comment, one in which the slash directly after the opening must
    // not close it, delimiters split by line breaks, and a banner that contains a second opening,
    // as comments do not nest. Quotes and semicolons inside have no effect.
    for (const std::string comment : {"/**/", "/*/ ' */", "/\r\n* a; *\r\n/", "/****\n/* banner\n****/"}) {
        const auto model = ParseRecords("#1=POINT('a'" + comment + ");" + comment + "#2=POINT('');/* last */");
        EXPECT_EQ(NumbersOf(*model), (Numbers{1, 2})) << comment;
    }
}

TEST(Parser, DecodesStrings)
{
    // "\S\" adds 128 to the code of the next character: "D" is 0x44 and gives 0xC4, "Ä" in ISO
    // 8859-1. "\PE\" switches to ISO 8859-5, so "P" (0x50 + 0x80 = 0xD0) gives the Cyrillic "а",
    // and after "\PA\" the Latin "Ð". "\X2\" takes UTF-16 units, surrogate pairs included, and
    // "\X4\" takes UTF-32, where a value beyond Unicode becomes U+FFFD. Backslashes that begin no
    // complete directive stay as they are, and a byte that is no valid UTF-8 is read as Latin-1.
    const std::pair<std::string, std::string> cases[] = {
        {"it''s", "it's"},
        {"it'\n's", "it's"},
        {"a'',''b", "a','b"},
        {R"(a\\b)", R"(a\b)"},
        {R"(C:\Parts\X2\new\)", R"(C:\Parts\X2\new\)"},
        {R"(\S\D\S\'1)", "Ä§1"},
        {R"(a\S\')", "a§"},
        {R"(a\S\'')", "a§"},
        {R"(\PE\\S\P\PA\\S\P)", "аÐ"},
        {R"(\X\E9)", "é"},
        {R"(\X2\03B103B2\X0\!)", "αβ!"},
        {"\\X2\\03\nB1\\X0\\", "α"},
        {R"(\X2\D83DDE00\X0\\X4\0001F600\X0\)", "😀😀"},
        {R"(\X4\FFFFFFFF\X0\)", "\uFFFD"},
        {"零件", "零件"},
        {"Geh\xE4use", "Gehäuse"},
    };
    for (const auto& [literal, expected] : cases) {
        const auto model = ParseRecords("#1=CARTESIAN_POINT('" + literal + "',(1.));");
        EXPECT_EQ(Entity<Point>(model, 1)->name, expected) << literal;
        // The list after the string is still read, which shows that the string ended at the right
        // quote, even after "\S\'".
        EXPECT_EQ(Entity<Point>(model, 1)->coordinates.size(), 1u) << literal;
    }
}

TEST(Parser, AnOddParameterLeavesTheLaterOnesInPlace)
{
    // The first seven of nine parameters take the odd value, including an empty one, a reference
    // without a target and a string with a parenthesis. The last two must still reach the knots
    // and their kind.
    for (const std::string odd :
         {"$", "*", "3.", ".TRUE.", ".NONSENSE.", "'a,)'", "()", "((1,2),(3))", "#9", "F(1,2)", ""}) {
        const auto model = ParseRecords("#1=B_SPLINE_CURVE_WITH_KNOTS(" + odd + "," + odd + "," + odd + "," + odd +
                                        "," + odd + "," + odd + "," + odd + ",(0.25,$,4.),.UNSPECIFIED.);");
        const auto curve = Entity<STEPSchema_BSplineCurveWithKnots>(model, 1);
        // An omitted number inside a list becomes 0.0 and keeps its place, so the later knots do
        // not move.
        EXPECT_EQ(curve->knots, (Base_Vector<double>{0.25, 0.0, 4.0})) << odd;
        EXPECT_EQ(curve->knot_spec, STEPSchema_KnotType::UNSPECIFIED) << odd;
    }
}

TEST(Parser, ReferencesOfTheWrongClassAreNull)
{
    // Both #1 and #4 contain references of the wrong class, and #1 also refers to records that
    // come later in the text.
    const auto model = ParseRecords("#1=POLYLINE('',(#2,#3,$,#99));#2=CARTESIAN_POINT('',(0.));#3=DIRECTION('',(1.));"
                                    "#4=AXIS1_PLACEMENT('',#2,#2);#5=AXIS1_PLACEMENT('');");
    const auto& points = Entity<STEPSchema_Polyline>(model, 1)->points;
    ASSERT_EQ(points.size(), 4u);
    // A direction, an omitted value and a number without a record each leave a null in the list,
    // so its size stays four.
    EXPECT_TRUE(points[0] && !points[1] && !points[2] && !points[3]);
    // An axis that is given but of the wrong class is an optional that holds null. An axis that is
    // not given at all has no value, as in #5.
    EXPECT_EQ(Entity<STEPSchema_Axis1Placement>(model, 4)->axis, boost::intrusive_ptr<STEPSchema_Direction>());
    EXPECT_FALSE(Entity<STEPSchema_Axis1Placement>(model, 5)->axis.has_value());
}

TEST(Parser, AComplexInstanceTakesTheMostSpecificBase)
{
    // Three of these keywords are possible bases, and LENGTH_MEASURE_WITH_UNIT is the most
    // specific. The records are not sorted, one has a short keyword and one is unknown, none of
    // which may disturb the others.
    const auto model = ParseRecords("#1=(LENGTH_MEASURE_WITH_UNIT()MEASURE_REPRESENTATION_ITEM()NEW_THING('x')"
                                    "MEASURE_WITH_UNIT(25.4,#2)RPRITM('d'));"
                                    "#2=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));");
    const auto measure = Entity<STEPSchema_CombinedLengthMeasureWithUnit>(model, 1);
    EXPECT_EQ(measure->name, "d");
    EXPECT_EQ(measure->parts.size(), 1u);
    EXPECT_EQ(measure->value_component.LengthMeasure()->value, 25.4);
    // The unit is itself a complex instance, so the SI unit has to be looked up as one of its
    // partial records.
    EXPECT_EQ(STEPSchema_Partial<STEPSchema_SiUnit>(measure->unit_component)->prefix, STEPSchema_SiPrefix::MILLI);
}

TEST(Parser, SkipsAndLogsUnknownKeywords)
{
    std::vector<std::string> log;
    // The sink refers to the local `log`, so it has to be removed from the global logger before
    // the test ends.
    Base_Logger::GlobalInstance().SetSink([&](const auto& entry) { log.emplace_back(entry.text); });
    const Parsed parsed("#1=PERSON('a');#2=PERSON('b');#3=PRESENTATION_STYLE_ASSIGNMENT((NULL_STYLE(.NULL.),#3));");
    Base_Logger::GlobalInstance().SetSink({});

    EXPECT_TRUE(parsed.info->ImportErrors().empty());
    EXPECT_EQ(NumbersOf(*parsed.model), Numbers{3});
    // Of the two elements in the list one remains, and the record is kept.
    EXPECT_EQ(Entity<STEPSchema_PresentationStyleAssignment>(parsed.model, 3)->styles.size(), 1u);
    // The log has one line for each keyword with its count, sorted by keyword: NULL_STYLE comes
    // first although PERSON is met earlier. Skipped records are no import errors.
    EXPECT_EQ(log, (std::vector<std::string>{"test.stp: skipped 1 NULL_STYLE", "test.stp: skipped 2 PERSON"}));
}

TEST(Parser, UnknownEnumeratorsInventNothing)
{
    // Unknown enumerators appear as a prefix, as an element of a list, inside a typed value and as
    // the name of a unit.
    const Parsed parsed("#1=SI_UNIT(*,.QUETTA.,.GRAM.);"
                        "#2=GEOMETRIC_TOLERANCE_WITH_MODIFIERS('','',$,$,(.NEW.,.FREE_STATE.));"
                        "#3=DATUM_REFERENCE_COMPARTMENT('','',$,.F.,$,(SIMPLE_DATUM_REFERENCE_MODIFIER(.NEW.)));"
                        "#4=SI_UNIT(*,$,.FURLONG.);");
    EXPECT_FALSE(Entity<STEPSchema_SiUnit>(parsed.model, 1)->prefix);
    EXPECT_EQ(Entity<STEPSchema_GeometricToleranceWithModifiers>(parsed.model, 2)->modifiers,
              Base_Vector<STEPSchema_GeometricToleranceModifier>{STEPSchema_GeometricToleranceModifier::FREE_STATE});
    EXPECT_TRUE(Entity<STEPSchema_DatumReferenceCompartment>(parsed.model, 3)->modifiers->empty());
    // Only the unknown prefix and the unknown unit name are reported; unknown modifiers are
    // dropped without an error.
    ASSERT_EQ(parsed.info->ImportErrors().size(), 2u);
    EXPECT_EQ(parsed.info->ImportErrors()[0].details, "#1: Unknown unit prefix");
    EXPECT_EQ(parsed.info->ImportErrors()[1].details, "#4: Unknown unit name");
}

TEST(Parser, OmittedEnumeratorsInAListInventNothing)
{
    // Both "$" and "*" are dropped from a list of enumerators, unlike omitted numbers, which
    // become 0.0 and keep their place. A list of nothing but "$" ends up empty.
    const Parsed parsed("#1=GEOMETRIC_TOLERANCE_WITH_MODIFIERS('',$,$,$,($,.FREE_STATE.,*,.NEW.,$));"
                        "#2=GEOMETRIC_TOLERANCE_WITH_MODIFIERS('',$,$,$,($));");
    EXPECT_EQ(Entity<STEPSchema_GeometricToleranceWithModifiers>(parsed.model, 1)->modifiers,
              Base_Vector<STEPSchema_GeometricToleranceModifier>{STEPSchema_GeometricToleranceModifier::FREE_STATE});
    EXPECT_TRUE(Entity<STEPSchema_GeometricToleranceWithModifiers>(parsed.model, 2)->modifiers.empty());
    EXPECT_TRUE(parsed.info->ImportErrors().empty());
}

TEST(Parser, ReportsRecordsWithMoreOrFewerParametersThanTheirClass)
{
    // The second string is the end of the expected message; where it is empty the record must pass
    // without a report. A trailing comma counts as one more parameter, so "('',#1,)" has three. In
    // a complex instance each partial record is counted against its own class.
    const std::pair<std::string, std::string> cases[] = {
        {"#2=PRODUCT_DEFINITION_SHAPE('','','',#1);", "4 for PRODUCT_DEFINITION_SHAPE, which has 3"},
        {"#2=VERTEX_POINT(#1);", "1 for VERTEX_POINT, which has 2"},
        {"#2=VERTEX_POINT();", "0 for VERTEX_POINT, which has 2"},
        {"#2=VRTPNT('',#1,);", "3 for VERTEX_POINT, which has 2"},
        {"#2=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.,$));", "3 for SI_UNIT, which has 2"},
        {"#2=(LENGTH_UNIT($)NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));", "1 for LENGTH_UNIT, which has 0"},
        {"#2=(LENGTH_UNIT()NAMED_UNIT()SI_UNIT(.MILLI.,.METRE.));", "0 for NAMED_UNIT, which has 1"},
        // Commas and parentheses inside strings, lists and typed values are no parameters of the record.
        {"#2=VERTEX_POINT('a,(b)\\',#1);", ""},
        {"#2=MEASURE_REPRESENTATION_ITEM('',LENGTH_MEASURE(2.5),#1);", ""},
        {"#2=CARTESIAN_POINT('',((1.,2.),(3.)));", ""},
        {"#2=SHAPE_REPRESENTATION('',(),$);", ""},
        {"#2=ORIENTED_EDGE('',*,*,$,.T.);", ""},
        {"#2=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNIT_ASSIGNED_CONTEXT((#1))REPRESENTATION_CONTEXT('',''));",
         ""},
        // A subtype read as the class it specialises has its own attributes too.
        {"#2=DRAUGHTING_MODEL_ITEM_ASSOCIATION_WITH_PLACEHOLDER('','',#1,#1,#1,#1);", ""},
        {"#2=DRAUGHTING_MODEL_ITEM_ASSOCIATION_WITH_PLACEHOLDER('','',#1,#1,#1);",
         "5 for DRAUGHTING_MODEL_ITEM_ASSOCIATION, which has 6"},
        {"#2=CAMERA_MODEL_D3_MULTI_CLIPPING('',#1,#1,(#1));", ""},
        // A modifier of unknown type also loses its value, but the record is whole.
        {"#2=DATUM_REFERENCE_MODIFIER_WITH_VALUE(.NEW.,LENGTH_MEASURE(1.));", ""},
    };
    for (const auto& [record, error] : cases) {
        SCOPED_TRACE(record);
        const Parsed parsed("#1=CARTESIAN_POINT('',(0.));\n" + record);
        ASSERT_TRUE(parsed.model);
        // A wrong count is reported, but the record still becomes an entity.
        EXPECT_EQ(NumbersOf(*parsed.model), (Numbers{1, 2}));
        if (error.empty()) {
            EXPECT_TRUE(parsed.info->ImportErrors().empty());
            continue;
        }
        ASSERT_EQ(parsed.info->ImportErrors().size(), 1u);
        EXPECT_EQ(parsed.info->ImportErrors()[0].details, "#2: Wrong number of parameters: " + error);
        EXPECT_EQ(parsed.info->ImportErrors()[0].location, "test.stp, line 5");
    }

    // The member that the gap shifted is null, as it would be without the report.
    const auto shape = Entity<STEPSchema_ProductDefinitionShape>(
        Parsed("#1=PRODUCT_DEFINITION('','',$,$);#2=PRODUCT_DEFINITION_SHAPE('','','',#1);").model, 2);
    // The extra string pushes #1 to the fourth place, so the definition, which is third, receives
    // a string and stays null.
    EXPECT_FALSE(shape->definition.Entity());
}

TEST(Parser, DamageStaysInItsRecord)
{
    const struct
    {
        std::string record;
        const char* error;
        // By default only the damaged record is lost. Cases with a number out of range name their
        // own survivors, since there the record is kept.
        Numbers survivors = {1, 3};
    } cases[] = {
        {"#2=DIRECTION(',(1.));", "#2: Malformed record"},
        {"#2=DIRECTION('',(1.);", "#2: Malformed record"},
        {"#2=DIRECTION('',(1.))", "#2: Malformed record"},
        {"#2 DIRECTION('',(1.));", "#2: Malformed record"},
        {"#2=(CURVE()7);", "#2: Malformed record"},
        {"#2=DIRECTION(''," + std::string(50'000, '(') + std::string(50'001, ')') + ";", "#2: Malformed record"},
        {"#99999999999999999999=DIRECTION('',(1.));", "Malformed record"},
        {"rubbish;", "Malformed record"},
        {"#1=DIRECTION('',(1.));", "#1: Repeated instance number"},
        {"#2=DIRECTION('',(1.E999,1.E-999));", "#2: Number out of range", {1, 2, 3}},
        {"#2=DIRECTION('',(nan));", "#2: Number out of range", {1, 2, 3}},
    };
    // Several cases tempt the parser to run on: the open string could pair with the quote in #3,
    // and the missing semicolon could join #2 to #3. The record with 50,000 nested lists has
    // balanced parentheses, so it is its depth that must be refused. The long instance number
    // exceeds 64 bits, so its message can name no instance.
    for (const auto& [record, error, survivors] : cases) {
        // Shortened because one of the records is about 100,000 characters long.
        SCOPED_TRACE(record.substr(0, 40));
        const Parsed parsed("#1=CARTESIAN_POINT('a\nb',(1.));\n/*\n*/" + record + "\n#3=VERTEX_POINT('v',#1);");
        ASSERT_TRUE(parsed.model);
        EXPECT_EQ(NumbersOf(*parsed.model), survivors);
        // With a repeated #1 this shows that the first record wins, as the vertex could not take a
        // direction as its point.
        EXPECT_TRUE(Entity<STEPSchema_VertexPoint>(parsed.model, 3)->vertex_geometry);
        // One error for each record, even where two numbers are out of range.
        ASSERT_EQ(parsed.info->ImportErrors().size(), 1u);
        EXPECT_EQ(parsed.info->ImportErrors()[0].details, error);
        EXPECT_EQ(parsed.info->ImportErrors()[0].location, "test.stp, line 7");
    }
}

TEST(Parser, GivesUpOnAStringOfNothingButEscapedQuotes)
{
    // Each record opens a string that only the last one could close. Following them all would be quadratic.
    std::string records;
    // Within an open string "\S\'" is a character and not a closing quote, so a search from any of
    // the records would run to the end. For 1000 records that makes about 500,000 records passed
    // over.
    for (int i = 0; i < 1000; ++i)
        records += R"(#1=POINT(\S\'x);)"
                   "\n";
    const Parsed parsed(records + "#2=POINT(');");
    // The bound is loose on purpose: what counts is that the records are reported singly and not
    // swallowed as one string.
    EXPECT_GT(parsed.info->ImportErrors().size(), 900u);
}

TEST(Parser, OnlyCountsTheDamageBeyondTenThousandRecords)
{
    std::string records;
    for (int i = 0; i < 10'005; ++i)
        records += "x;\n";
    const auto errors = Parsed(records).info->ImportErrors();
    // The first 10,000 damaged records are listed singly, and one more entry sums up the other 5.
    ASSERT_EQ(errors.size(), 10'001u);
    EXPECT_EQ(errors.back().details, "Damaged records from here on, not listed: 5");
    EXPECT_EQ(errors.back().location, "test.stp, line 10004");
}

TEST(Parser, RefusesWhatIsNoWholeFile)
{
    const std::string whole = Part21File("#1=DIRECTION('d',(1.));/* note */");
    // Gives an empty text when the file was read, and otherwise the reason for the failure.
    const auto reason = [](std::string_view text) {
        const auto info = std::make_shared<Base_RWInfo>();
        return ParseFile(text, info) ? "" : info->FailureReason();
    };
    EXPECT_EQ(reason(""), "test.stp is empty");
    EXPECT_EQ(reason("solid cube\nendsolid"), "test.stp is not a STEP file");
    // Cuts the file at each length from just before the first semicolon to just before the last.
    // The cuts also fall inside keywords, the string and the comment, and each must be recognised
    // as a STEP file that is incomplete.
    for (std::size_t size = whole.find(';'); size < whole.rfind(';'); ++size)
        EXPECT_EQ(reason(whole.substr(0, size)), "test.stp is cut off") << size;
}

TEST(Parser, TakesTheKeywordsAroundTheDataInAnyCase)
{
    const std::string lower = "iso-10303-21;\nheader;file_name('','');endsec;\ndata;\n#1=DIRECTION('d',(1.));\n"
                              "endsec;\nend-iso-10303-21;\n";
    // The second text has the usual capitals except in its first 12 characters, the length of
    // "ISO-10303-21".
    for (const std::string& text : {lower, Part21File("#1=DIRECTION('d',(1.));").replace(0, 12, "Iso-10303-21")}) {
        SCOPED_TRACE(text);
        const auto info = std::make_shared<Base_RWInfo>();
        const auto model = ParseFile(text, info);
        ASSERT_TRUE(model);
        EXPECT_EQ(NumbersOf(*model), Numbers{1});
        EXPECT_TRUE(info->ImportErrors().empty());

        const auto cut = std::make_shared<Base_RWInfo>();
        // The last "-10303" belongs to the closing keyword, so the text breaks off within it.
        EXPECT_FALSE(ParseFile(text.substr(0, text.rfind("-10303")), cut));
        EXPECT_EQ(cut->FailureReason(), "test.stp is cut off");
    }
}

TEST(Parser, ReadsALongCycleInParallelAndFreesIt)
{
    constexpr int kCount = 100'000;
    std::string records;
    // Each edge refers to the next number, and 100,000 % 100,000 + 1 leads the last one back to
    // #1, which closes the cycle. The records are written in descending order, so #100000 refers
    // to the very last record.
    for (int i = kCount; i > 0; --i)
        records += "#" + std::to_string(i) + "=ORIENTED_EDGE('',*,*,#" + std::to_string(i % kCount + 1) + ",.T.);\n";

    // The last argument turns on parallel reading.
    auto model = ParseFile(Part21File(records), std::make_shared<Base_RWInfo>(), true);
    ASSERT_EQ(model->Entities().size(), std::size_t(kCount));
    for (const auto& entity : model->Entities())
        ASSERT_EQ(STEPSchema_As<STEPSchema_OrientedEdge>(entity)->edge_element->InstanceNumber(),
                  entity->InstanceNumber() % kCount + 1);

    const auto first = Entity(model, 1);
    model.reset();
    // Only `first` may still hold the entity. In an intact cycle edge #100000 would hold it as
    // well, the count would be 2, and the cycle would never be freed.
    EXPECT_EQ(first->ReferenceCount(), 1u);
}
