/*
 * Composes small STEP fragments as text and checks what the reader makes of the semantic PMI in
 * them. A test joins record strings from the helpers, hands them to PMIFile, and compares either
 * the listing of the part that was read or the links from its faces to PMI. Records refer to one
 * another by '@' names; those that a fragment leaves undefined, such as @aspect, @shape, @mm or
 * @face0, have to come from PMIFile. A record may stand before the records it names, so the pieces
 * can be joined in any order. The last two tests turn to the reader's parameters and to the
 * lifetime of what it returns.
 */
#include "PMIFile.hpp"

#include <gtest/gtest.h>

namespace orvek::test {
namespace {

using Lines = PMIFile::Lines;

//! The record of a dimension's value, such as Value("@v", "upper limit", "2.5", "@mm").
std::string Value(const std::string& instance, const std::string& name, const std::string& value,
                  const std::string& unit, const std::string& qualifiers = "")
{
    // The unit's name alone decides between angle and length, so a value in a unit such as @pace
    // counts as a length.
    const bool isAngle = unit == "@deg" || unit == "@grad";
    const std::string kind = isAngle ? "PLANE_ANGLE_MEASURE" : "LENGTH_MEASURE";
    // The partial records of a complex instance go in alphabetical order. LENGTH_MEASURE_WITH_UNIT
    // therefore comes before MEASURE_REPRESENTATION_ITEM, but PLANE_ANGLE_MEASURE_WITH_UNIT comes
    // after MEASURE_WITH_UNIT, which is why the kind is inserted at one of two places.
    return instance + "=(" + (isAngle ? "" : kind + "_WITH_UNIT()") +
           "MEASURE_REPRESENTATION_ITEM()MEASURE_WITH_UNIT(" + kind + "(" + value + ")," + unit + ")" +
           (isAngle ? kind + "_WITH_UNIT()" : "") +
           (qualifiers.empty() ? "" : "QUALIFIED_REPRESENTATION_ITEM((" + qualifiers + "))") + "REPRESENTATION_ITEM('" +
           name + "'));";
}

//! Gives the dimension @d its values.
std::string Values(const std::string& items)
{
    // With empty items the representation is still written, with an empty list, so that @d is a
    // dimension that has a type and no value.
    return "@values=SHAPE_DIMENSION_REPRESENTATION('',(" + items +
           "),@context);DIMENSIONAL_CHARACTERISTIC_REPRESENTATION(@d,@values);";
}

// A measure that is not a representation item and so carries no name: the form used here for
// bounds, magnitudes and the sizes of converted units.
std::string Length(const std::string& instance, const std::string& value, const std::string& unit)
{
    return instance + "=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(" + value + ")," + unit + ");";
}

// Ties a shape aspect to a face. PMI names aspects, not faces, so a link to a face depends on such
// a record.
std::string Usage(const std::string& aspect, const std::string& face)
{
    return "GEOMETRIC_ITEM_SPECIFIC_USAGE('',$," + aspect + ",@representation," + face + ");";
}

//! An annotation plane in a draughting model, holding @one and @two.
const std::string kAnnotations = R"(
    @one=DRAUGHTING_CALLOUT('one',()); @two=DRAUGHTING_CALLOUT('two',());
    @surface=PLANE('',@origin); @plane=ANNOTATION_PLANE('',(),@surface,(@one,@two));
    @model=DRAUGHTING_MODEL('',(@plane),@context);)";

// Makes a callout present a meaning. It refers to @model, so the records have to include
// kAnnotations.
std::string Presents(const std::string& annotation, const std::string& definition)
{
    return "DRAUGHTING_MODEL_ITEM_ASSOCIATION('',$," + definition + ",@model," + annotation + ");";
}

const std::string kDiameter = "@d=DIMENSIONAL_SIZE(@aspect,'diameter');";
// A case that uses this must define @lower and @upper itself, for example with Length(); each may
// have a unit of its own.
const std::string kBounds = "@bounds=TOLERANCE_VALUE(@lower,@upper);PLUS_MINUS_TOLERANCE(@bounds,@d);";
const std::string kDatums = R"(
    @A=DATUM('',$,@shape,.F.,'A'); @B=DATUM('',$,@shape,.F.,'B'); @C=DATUM('',$,@shape,.F.,'C');)";

struct Case
{
    std::string records;
    Lines expected;
};

// A name counts only if it matches exactly and suits the class of the record: 'Diameter' with a
// capital, 'linear distance' on a size and 'radius' on a location all fall back to "dimension".
// For the angular classes the name has no say, so an ANGULAR_SIZE called 'radius' is still an
// angle.
TEST(SemanticPMI, DimensionTypesDependOnClassAndName)
{
    const struct
    {
        const char* record;
        const char* expected;
    } cases[] = {
        {"DIMENSIONAL_SIZE(@aspect,'toroidal low major radius')", "toroidal low major radius"},
        {"DIMENSIONAL_SIZE(@aspect,'Diameter')", "dimension"},
        {"DIMENSIONAL_SIZE(@aspect,'linear distance')", "dimension"},
        {"DIMENSIONAL_SIZE(@aspect,'angle')", "dimension"},
        {"ANGULAR_SIZE(@aspect,'radius',.EQUAL.)", "angle"},
        {"DIMENSIONAL_LOCATION('curved distance',$,@aspect,$)", "curved distance"},
        {"DIMENSIONAL_LOCATION('radius',$,$,@aspect)", "dimension"},
        {"ANGULAR_LOCATION('',$,@aspect,@aspect,.EQUAL.)", "angle"},
    };
    for (const auto& [record, expected] : cases)
        EXPECT_EQ(Listing(PMIFile("@d=" + std::string(record) + ";" + Values("")).Read()), Lines{expected}) << record;
}

// The nominal value's unit wins even if a limit in another unit comes first: beside 25 mm, an
// upper limit of 1 inch is listed as 25.4. Without a nominal value the unit comes from the limits
// or bounds, so 2 inches and 25.4 mm become 1..2 in inches. A bound of -0.254 mm under a value in
// inches becomes -0.01.
TEST(SemanticPMI, AllValuesOfADimensionShareOneUnit)
{
    const std::string angle = "@d=ANGULAR_SIZE(@aspect,'',.EQUAL.);" + Values("@v");
    // An item with an empty name is taken as the nominal value, while one called 'maximum value'
    // is passed over. A missing bound shows as '?'. A unit without a name is resolved through its
    // conversion to the unit beneath it: 2 paces of 750 mm give 1500 mm, and 100 grads of
    // 0.015707963 rad give 1.5707963, listed without a unit name.
    const Case cases[] = {
        {kDiameter + Values("@v") + Value("@v", "nominal value", "0.5", "@in") + kBounds +
             Length("@lower", "-0.254", "@mm") + Length("@upper", "0.02", "@in"),
         {"diameter 0.5 in bounds -0.01..0.02"}},
        {kDiameter + Values("@a,@b") + Value("@a", "upper limit", "2.", "@in") +
             Value("@b", "lower limit", "25.4", "@mm"),
         {"diameter in limits 1..2"}},
        {kDiameter + Values("@a,@v,@other") + Value("@a", "upper limit", "1.", "@in") + Value("@v", "", "25.", "@mm") +
             Value("@other", "maximum value", "7.", "@mm"),
         {"diameter 25 mm limits ?..25.4"}},
        {kDiameter + Values("") + "@bounds=TOLERANCE_VALUE($,@upper);PLUS_MINUS_TOLERANCE(@bounds,@d);" +
             Length("@upper", "0.02", "@in"),
         {"diameter in bounds ?..0.02"}},
        {angle + Value("@v", "nominal value", "60.", "@deg"), {"angle 60 deg"}},
        {kDiameter + Values("@v") + "@v=MEASURE_REPRESENTATION_ITEM('nominal value',LENGTH_MEASURE(2.),@in);",
         {"diameter 2 in"}},
        // Units that the model has no name for.
        {kDiameter + Values("@v") + Value("@v", "", "2.", "@pace") + Length("@size", "750.", "@mm") +
             "@pace=(CONVERSION_BASED_UNIT('PACE',@size)LENGTH_UNIT()NAMED_UNIT($));",
         {"diameter 1500 mm"}},
        {angle + Value("@v", "", "100.", "@grad") +
             "@size=PLANE_ANGLE_MEASURE_WITH_UNIT(PLANE_ANGLE_MEASURE(0.015707963),@rad);"
             "@grad=(CONVERSION_BASED_UNIT('GRAD',@size)NAMED_UNIT($)PLANE_ANGLE_UNIT());",
         {"angle 1.5707963"}},
    };
    for (const auto& [records, expected] : cases)
        EXPECT_EQ(Listing(PMIFile(records).Read()), expected);
}

TEST(SemanticPMI, DimensionsKeepQualifiersNotesAndFits)
{
    const std::string qualifier = "@max=TYPE_QUALIFIER('maximum');";
    // A value keeps the unit it was given, even degrees on a diameter. Notes are found both
    // directly among the items and inside a compound item, where the point @origin is skipped
    // because it is no text. A fit is listed as its letter followed by its grade, 'H' and '7'
    // giving H7. With '$' for both the representation and the range, reading still succeeds and
    // lists one empty line.
    const Case cases[] = {
        {kDiameter + Values("@v") + Value("@v", "", "3.", "@mm", "@max") + qualifier, {"diameter 3 mm [maximum]"}},
        {kDiameter + Values("@v") + Value("@v", "", "3.", "@deg", "@max") + qualifier, {"diameter 3 deg [maximum]"}},
        {kDiameter + Values("@a,@notes") + R"(
            @a=DESCRIPTIVE_REPRESENTATION_ITEM('dimensional note','theoretical');
            @b=DESCRIPTIVE_REPRESENTATION_ITEM('dimensional note','square');
            @notes=COMPOUND_REPRESENTATION_ITEM('',SET_REPRESENTATION_ITEM((@b,@origin)));
            @fit=LIMITS_AND_FITS('H','hole','7',''); PLUS_MINUS_TOLERANCE(@fit,@d);)",
         {"diameter (theoretical) (square) fit H7"}},
        {kDiameter + "DIMENSIONAL_CHARACTERISTIC_REPRESENTATION(@d,$);PLUS_MINUS_TOLERANCE($,@d);", {""}},
    };
    for (const auto& [records, expected] : cases)
        EXPECT_EQ(Listing(PMIFile(records).Read()), expected);
}

// @m is 0.002 in throughout, and a tolerance without a magnitude is listed as '?' in mm. A
// flatness that hangs on @shape instead of an aspect, and a GEOMETRIC_TOLERANCE of no particular
// kind, are both left out.
TEST(SemanticPMI, TolerancesKeepModifiersAndDatums)
{
    // A datum reference to '$' is dropped and its neighbour stays. The maximum of 2.54 mm is
    // converted to the tolerance's inches, giving 0.1. Of the datum modifiers, the unknown .NEW.
    // disappears while .BASIC. and .DISTANCE. remain; a list of elements is joined as B-C. In the
    // last case @loop contains itself: the walk has to end there, and the place of the inner @loop
    // stays empty, hence "-B".
    const Case cases[] = {
        {"FLATNESS_TOLERANCE('',$,@m,@aspect);", {"flatness 0.002 in"}},
        {"FLATNESS_TOLERANCE('',$,$,@aspect);", {"flatness ? mm"}},
        {"FLATNESS_TOLERANCE('',$,@m,@shape);GEOMETRIC_TOLERANCE('',$,@m,@aspect);", {}},
        {"@a=DATUM_REFERENCE(1,@A); @none=DATUM_REFERENCE(2,$); TOTAL_RUNOUT_TOLERANCE('',$,@m,@aspect,(@a,@none));",
         {"total runout 0.002 in | A"}},
        {Length("@large", "2.54", "@mm") + R"(
            (GEOMETRIC_TOLERANCE('',$,@m,@aspect)GEOMETRIC_TOLERANCE_WITH_MAXIMUM_TOLERANCE(@large)
             GEOMETRIC_TOLERANCE_WITH_MODIFIERS((.FREE_STATE.,.UNITED_FEATURE.))SURFACE_PROFILE_TOLERANCE()
             UNEQUALLY_DISPOSED_GEOMETRIC_TOLERANCE(@m));)",
         {"surface profile 0.002 in (FreeState) () max 0.1 displaced 0.002"}},
        {R"(@far=DATUM_REFERENCE_MODIFIER_WITH_VALUE(.DISTANCE.,@inSize);
            @new=DATUM_REFERENCE_MODIFIER_WITH_VALUE(.NEW.,@inSize);
            @a=DATUM_REFERENCE_COMPARTMENT('',$,@shape,.F.,@A,(SIMPLE_DATUM_REFERENCE_MODIFIER(.BASIC.),@new,@far));
            @b=DATUM_REFERENCE_ELEMENT('',$,@shape,.F.,@B,$); @c=DATUM_REFERENCE_ELEMENT('',$,@shape,.F.,@C,$);
            @bc=DATUM_REFERENCE_COMPARTMENT('',$,@shape,.F.,COMMON_DATUM_LIST((@b,@c)),$);
            @system=DATUM_SYSTEM('',$,@shape,.F.,(@a,@bc));
            (ANGULARITY_TOLERANCE()GEOMETRIC_TOLERANCE('',$,@m,@aspect)
             GEOMETRIC_TOLERANCE_WITH_DATUM_REFERENCE((@system)));)",
         {"angularity 0.002 in | A (Basic) (Distance 1) | B-C"}},
        {R"(@loop=DATUM_REFERENCE_ELEMENT('',$,@shape,.F.,COMMON_DATUM_LIST((@loop,@b)),$);
            @b=DATUM_REFERENCE_ELEMENT('',$,@shape,.F.,@B,$);
            @all=DATUM_REFERENCE_COMPARTMENT('',$,@shape,.F.,COMMON_DATUM_LIST((@loop)),$);
            @system=DATUM_SYSTEM('',$,@shape,.F.,(@all)); SYMMETRY_TOLERANCE('',$,@m,@aspect,(@system));)",
         {"symmetry 0.002 in | -B"}},
    };
    for (const auto& [records, expected] : cases)
        EXPECT_EQ(Listing(PMIFile(kDatums + Length("@m", "0.002", "@in") + records).Read()), expected);
}

TEST(SemanticPMI, RelatedTolerancesFormOneFrameAndKeepTheirOwnZones)
{
    // The zone form names @t2 alone, so "zone spherical" must stay with that tolerance after it is
    // merged with others.
    std::string records = kAnnotations + R"(
        @form=TOLERANCE_ZONE_FORM('spherical'); TOLERANCE_ZONE('',$,@shape,.F.,(@t2),@form);)";
    // The number goes into both the instance name and the magnitude, so that @t3 is recognised in
    // a listing by its 3 mm.
    for (const std::string n : {"1", "2", "3", "4"})
        records += Length("@m" + n, n + ".", "@mm") + "@t" + n + "=POSITION_TOLERANCE('',$,@m" + n + ",@aspect);";
    const auto relate = [](const std::string& pair) { return "GEOMETRIC_TOLERANCE_RELATIONSHIP('',''," + pair + ");"; };
    const std::string t1 = "position 1 mm", t2 = "position 2 mm zone spherical", t3 = "position 3 mm",
                      t4 = "position 4 mm";

    // The pairs need not form a tidy chain. In the first case they close a circle over three
    // tolerances, and @t4 related to itself stays alone. In the second, presenting @t2 brings @t1
    // into the same annotation, behind it, and a pair with '$' joins nothing. In the third, two
    // separate pairs become one frame through later relationships, so the annotation of @t3 shows
    // all four.
    const Case cases[] = {
        {relate("@t1,@t2") + relate("@t2,@t3") + relate("@t3,@t1") + relate("@t4,@t4"),
         {"one", "two", t1 + "; " + t2 + "; " + t3, t4}},
        {relate("@t1,@t2") + Presents("@two", "@t2") + relate("@t3,$"), {"one", "two: " + t2 + "; " + t1, t3, t4}},
        {relate("@t1,@t2") + relate("@t3,@t4") + relate("@t4,@t2") + relate("@t3,@t1") + Presents("@one", "@t3"),
         {"one: " + t1 + "; " + t2 + "; " + t3 + "; " + t4, "two"}},
    };
    for (const auto& [relationships, expected] : cases)
        EXPECT_EQ(Listing(PMIFile(records + relationships).Read()), expected);
}

TEST(SemanticPMI, EachFeatureAndTargetOfADatumIsPMIOfItsOwn)
{
    // One usage record can name a set of faces, here 4 and 5, and the datum's feature is linked to
    // both.
    std::string records = kDatums + R"(
        @feature=DATUM_FEATURE('',$,@shape,.T.); SHAPE_ASPECT_RELATIONSHIP('',$,@feature,@A);
        ITEM_IDENTIFIED_REPRESENTATION_USAGE('',$,@feature,@representation,SET_REPRESENTATION_ITEM((@face4,@face5)));)";
    int face = 0;
    // The id is both the '@' name of the record and the target's identification. Its number is
    // parsed from the text: "3" gives 3, "+04" gives 4, and "A1", which does not start with a
    // number, gives 0. Each target gets the next face.
    for (const std::string id : {"3", "+04", "A1"})
        records += "@" + id + "=PLACED_DATUM_TARGET_FEATURE('','point',@shape,.T.,'" + id + "');" +
                   "SHAPE_ASPECT_RELATIONSHIP('',$,@" + id + ",@A);" +
                   Usage("@" + id, "@face" + std::to_string(face++));

    EXPECT_EQ(FaceLinks(PMIFile(records).Read()),
              (Lines{"face 0 datum A target 3 (point)", "face 1 datum A target 4 (point)",
                     "face 2 datum A target 0 (point)", "face 4 datum A", "face 5 datum A"}));
}

TEST(SemanticPMI, MeaningJoinsTheAnnotationThatPresentsIt)
{
    // The feature itself holds no letter; it is known as datum A through this relationship.
    const std::string feature = "@f=DATUM_FEATURE('',$,@shape,.T.);SHAPE_ASPECT_RELATIONSHIP('',$,@f,@A);";
    const std::string flatness = "@t=FLATNESS_TOLERANCE('',$,$,@aspect);";
    // An annotation holds one meaning: when @two presents both @d and @t, it keeps the diameter
    // and the flatness is listed on a line of its own, after the annotations. A datum can be
    // presented through its feature or directly.
    const Case cases[] = {
        {kDiameter + Values("") + flatness + Presents("@two", "@d") + Presents("@two", "@t"),
         {"one", "two: diameter", "flatness ? mm"}},
        // A tolerance's annotation names the datum feature that it hangs on, before or after its tolerance.
        {feature + flatness + Presents("@one", "@f") + Presents("@one", "@t") + Presents("@two", "@f") +
             Usage("@f", "@face0"),
         {"one: flatness ? mm", "two: datum A"}},
        {feature + Presents("@two", "@A"), {"one", "two: datum A"}},
        {R"(@f=(COMPOSITE_SHAPE_ASPECT()DATUM_FEATURE()SHAPE_ASPECT('',$,@shape,.T.));
            SHAPE_ASPECT_RELATIONSHIP('',$,@f,@A);)" +
             Presents("@two", "@f"),
         {"one", "two: datum A"}},
        // A property does not take the place of a meaning, but an annotation that presents one, such as the text of
        // a note, names a datum feature as geometry only.
        {"@p=PROPERTY_DEFINITION('',$,@shape);" + Presents("@one", "@p") + Presents("@two", "@p") + kDiameter +
             Values("") + feature + Presents("@one", "@d") + Presents("@two", "@f") + Usage("@f", "@face0"),
         {"one: diameter", "two", "datum A"}},
        // The subtype of AP242 that also names a placeholder of the presentation.
        {kDiameter + Values("") + "DRAUGHTING_MODEL_ITEM_ASSOCIATION_WITH_PLACEHOLDER('',$,@d,@model,@two,@one);",
         {"one", "two: diameter"}},
        // One entity with two meanings loses neither.
        {"@d=DIMENSIONAL_SIZE_WITH_DATUM_FEATURE('',$,@shape,.T.,@d,'diameter');SHAPE_ASPECT_RELATIONSHIP('',$,@d,@A)"
         ";" +
             Values("") + "@fit=LIMITS_AND_FITS('h','','6','');PLUS_MINUS_TOLERANCE(@fit,@d);" +
             Presents("@one", "@d") + Usage("@d", "@face0"),
         {"one: diameter fit h6", "two", "datum A"}},
    };
    for (const auto& [records, expected] : cases)
        EXPECT_EQ(Listing(PMIFile(kAnnotations + kDatums + records).Read()), expected);
}

TEST(SemanticPMI, FacesAreLinkedThroughShapeAspects)
{
    // The aspects overlap on purpose of the cases: @a covers face 0, @b covers faces 0 and 1.
    const std::string aspects = "@a=SHAPE_ASPECT('',$,@shape,.T.);@b=SHAPE_ASPECT('',$,@shape,.T.);" +
                                Usage("@a", "@face0") + Usage("@b", "@face0") + Usage("@b", "@face1");
    const std::string onGroup = "SHAPE_ASPECT_RELATIONSHIP('',$,@group,@a);" + Presents("@one", "@group");
    // Faces come from the PMI's own aspects and from those that its annotation presents. A face
    // reached twice is listed once, as face 0 is for the location between @b and @a. Groups are
    // followed down to their members, also when nested, and the circle between @group and @inner
    // must end. A BETWEEN_SHAPE_ASPECT is not followed, and a datum feature among the members adds
    // no face, so face 5 is missing from the last case.
    const Case cases[] = {
        // The dimension is merged into an annotation that names no geometry itself, and its two ends share a face.
        {"@d=DIMENSIONAL_LOCATION('linear distance',$,@b,@a);" + Values("") + Presents("@one", "@d"),
         {"face 0 one: linear distance", "face 1 one: linear distance"}},
        {"FLATNESS_TOLERANCE('',$,$,@a);" + Presents("@two", "@b"),
         {"face 0 flatness ? mm", "face 0 two", "face 1 two"}},
        {"@group=ALL_AROUND_SHAPE_ASPECT('',$,@shape,.T.);" + onGroup, {"face 0 one"}},
        // A note whose text names a datum feature marks the feature's face; the datum stays with its own symbol.
        {"@A=DATUM('',$,@shape,.F.,'A'); @f=DATUM_FEATURE('',$,@shape,.T.); SHAPE_ASPECT_RELATIONSHIP('',$,@f,@A);"
         "@text=PROPERTY_DEFINITION('semantic text','',@f);" +
             Presents("@one", "@text") + Presents("@one", "@f") + Presents("@two", "@f") + Usage("@f", "@face2"),
         {"face 2 one", "face 2 two: datum A"}},
        {"@group=BETWEEN_SHAPE_ASPECT('',$,@shape,.T.);" + onGroup, {}},
        {"@group=(COMPOSITE_SHAPE_ASPECT()DATUM_FEATURE()SHAPE_ASPECT('',$,@shape,.T.));" + onGroup, {"face 0 one"}},
        {R"(@group=COMPOSITE_SHAPE_ASPECT('',$,@shape,.T.); @inner=COMPOSITE_SHAPE_ASPECT('',$,@shape,.T.);
            @f=DATUM_FEATURE('',$,@shape,.T.); SHAPE_ASPECT_RELATIONSHIP('',$,@group,@f);
            SHAPE_ASPECT_RELATIONSHIP('',$,@group,@inner); SHAPE_ASPECT_RELATIONSHIP('',$,@inner,@group);
            SHAPE_ASPECT_RELATIONSHIP('',$,@inner,@b);)" +
             Usage("@f", "@face5") + onGroup,
         {"face 0 one", "face 1 one"}},
    };
    for (const auto& [records, expected] : cases)
        EXPECT_EQ(FaceLinks(PMIFile(kAnnotations + aspects + records).Read()), expected);
}

TEST(SemanticPMI, FollowsTheReaderParameters)
{
    const PMIFile file("FLATNESS_TOLERANCE('',$,$,@aspect);" + Usage("@aspect", "@face2"));
    STEP_Reader reader;
    // Asking for names alone on subshapes leaves the PMI table filled but puts no PMI on the
    // faces.
    reader.Parameters().SubshapeAttributes() = Base_ReaderParameters::Names;
    const ModelData_Part unlinked = file.Read(reader);
    EXPECT_EQ(Listing(unlinked), Lines{"flatness ? mm"});
    EXPECT_EQ(FaceLinks(unlinked), Lines{});

    // The same reader is used again, so the parameters are taken at each Read(). Without PMI the
    // part has a null table, not an empty one.
    reader.Parameters().ReadPMI() = false;
    EXPECT_TRUE(file.Read(reader).PMI().IsNull());
}

TEST(SemanticPMI, UnfedTableAndShapeOutliveEachOtherAndAreReleased)
{
    const PMIFile file("FLATNESS_TOLERANCE('',$,$,@aspect);" + Usage("@aspect", "@face2"));
    STEP_Reader reader;
    reader.Parameters().DelayedConversion() = true;

    // The part is a temporary that is gone after this statement. If the table and the shape owned
    // each other, the cycle would keep the table alive and the weak pointer would not have
    // expired.
    const std::weak_ptr unfed = file.Read(reader).PMI().Impl();
    EXPECT_TRUE(unfed.expired());

    // The table is now the sole survivor of its part, and its content has to be available still,
    // although conversion was delayed.
    const ModelData_PMITable tableAlone = file.Read(reader).PMI();
    EXPECT_EQ(tableAlone.NumberOfPMIData(), 1u);

    // The reverse: a new part is built from the shape alone, and the PMI must still be reached
    // through its faces after the part that was read has gone.
    const ModelData_Part shapeAlone(file.Read(reader).BRepRepresentation());
    EXPECT_EQ(FaceLinks(shapeAlone), Lines{"face 2 flatness ? mm"});
}

} // namespace
} // namespace orvek::test
