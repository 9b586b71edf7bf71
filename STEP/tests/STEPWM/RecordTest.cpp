/*
 * Checks the text of records by sending it through the parser and the writer. One test fills an
 * entity of each schema class, writes it, reads it back and writes it again; the other two start
 * from literal records and compare what Rewrite returns. The writer numbers entities anew from a
 * single root, so a literal text comes back unchanged only if it already has the writer's numbers
 * and order, and holds nothing that the root does not reach.
 */
#include <STEPSchema/STEPSchema_EnumCodec.hpp>
#include <STEPSchema/STEPSchema_Reflection.hpp>
#include <STEPWG/STEPWG_ModelBuilder.hpp>

#include <Support/Part21.hpp>

#include <gtest/gtest.h>

namespace orvek::internal {
namespace {

using EntityHandle = boost::intrusive_ptr<STEPSchema_BaseEntity>;

using test::Records;

//! The instance number that an entity gets as the only root of a file.
std::uint64_t NumberAsRoot(const EntityHandle& root)
{
    // A root is not always #1, because entities without a supertype are numbered ahead of what
    // refers to them: the PRODUCT in the layouts below is #3, after its two contexts. The number
    // also holds for the text from test::Records, which builds its model from the same single
    // root.
    STEPWG_ModelBuilder builder("");
    builder.roots = {root};
    return builder.Build()->NumberOf(*root);
}

// Reads the records and writes again what the instance #root reaches; other records drop out. The
// model stays in a local variable because the entities are usable only while it lives. A root
// number that is not in the text throws.
std::string Rewrite(std::string_view records, std::uint64_t root = 1)
{
    const auto model = test::ParseRecords(records);
    return Records(test::Entity(model, root));
}

//! Gives each attribute a value that differs from the empty one and from its neighbours'.
struct Filler
{
    // Shared by all attributes of one entity and never reset, so two numbers or two strings in the
    // same record differ and a swap of them shows up in the text.
    int counter = 0;

    // Gives 1/3, 2/3 and so on, mostly values without a finite decimal form, so the written digits
    // must be enough to read the same number back.
    void operator()(double& value) { value = ++counter / 3.0; }
    void operator()(int& value) { value = -++counter; }
    void operator()(bool& value) { value = true; }
    // Holds an apostrophe, a letter outside ASCII, a comma and an opening parenthesis. The first
    // two need encoding, and the others would mislead a reader that splits a record without regard
    // to quotes.
    void operator()(Base_String& value) { value = "it's ä, (" + std::to_string(++counter); }
    void operator()(P21Schema_BaseSelect& value) { value = STEPSchema_Point::Create(); }

    template <class E>
    std::enable_if_t<std::is_enum_v<E>> operator()(E& value)
    {
        // Takes the last enumerator, which relies on the enumerators counting up from 0 without
        // gaps, in step with the table of names.
        value = static_cast<E>(STEPSchema_EnumNames<E>.size() - 1);
    }

    template <class T>
    void operator()(boost::intrusive_ptr<T>& value)
    {
        // The new entity stays as Create made it. Filling it too would not end for classes that
        // refer to their own kind.
        value = T::Create();
    }

    // The optional is engaged first and its content is then filled like a plain attribute of that
    // type.
    template <class A>
    void operator()(std::optional<A>& value)
    {
        (*this)(value.emplace());
    }

    // Two elements show both the separator and the order. A list of lists becomes two lists of
    // two, as the inner call lands here again. Each new element is filled before the next is
    // added, so no reference has to outlive a growth of the vector.
    template <class A>
    void operator()(Base_Vector<A>& values)
    {
        (*this)(values.emplace_back());
        (*this)(values.emplace_back());
    }
};

// Visits the levels of the class hierarchy of T and fills the attributes that each level declares
// itself.
template <class T>
EntityHandle CreateFilled()
{
    const auto entity = T::Create();
    Filler filler;
    // The level named by DerivedAttributesOf stays empty, since a derived attribute is written as
    // * and has no place for a value, like the bounds in ORIENTED_FACE('',*,$,.F.). The types are
    // compared as pointers because decltype(level) would be a reference and never match.
    STEPSchema_ForEachLevel(*entity, [&](auto& level) {
        if constexpr (!std::is_same_v<decltype(&level), typename T::DerivedAttributesOf*>)
            STEPSchema_ForEachOwnAttribute(level, filler);
    });
    return entity;
}

TEST(Records, EveryClassReadsBackAsItWasWritten)
{
// The class list expands to one factory per class, so a class added to the list is tested without
// further code.
#define FILLED(Name) &CreateFilled<STEPSchema_##Name>,
    constexpr EntityHandle (*kFactories[])() = {STEPSCHEMA_CLASSES(FILLED)};
#undef FILLED
    // Pins the length of the class list; adding or removing a class means changing this number.
    EXPECT_EQ(std::size(kFactories), 352u);

    for (const auto create : kFactories) {
        EntityHandle root = create();
        SCOPED_TRACE(root->Label());
        // A typed value is no instance of its own and can only stand inside an attribute, as in
        // EXTERNAL_SOURCE(IDENTIFIER('')). It is therefore written through a holder; the class
        // check below then sees the holder, and only the text shows the value.
        if (root->Type().kind == P21Schema_EntityKind::TypedValue) {
            const auto holder = STEPSchema_ExternalSource::Create();
            holder->source_id = root;
            root = holder;
        }

        const std::uint64_t number = NumberAsRoot(root);
        const std::string written = Records(root);
        const auto model = test::ParseRecords(written);
        // The class is checked apart from the text, so a failure tells an entity read as another
        // class from one with a lost or changed attribute.
        EXPECT_EQ(test::Entity(model, number)->ClassId(), root->ClassId());
        EXPECT_EQ(Records(test::Entity(model, number)), written);
    }
}

// Each text is as ISO 10303 lays it out and is numbered as the writer numbers it, so it must come back unchanged.
TEST(Records, FollowTheLayoutsOfTheStandard)
{
    // The number names the instance to write from, which must reach all the other records. In the
    // first text LINE is #1, its point #2 and its vector #3, and the direction that the vector
    // refers to follows as #4. In the second the root is #3, because both contexts lack a
    // supertype and go first. The last one is a cycle: writing starts at #2, and #1 precedes it as
    // something that #2 refers to.
    const std::pair<std::uint64_t, const char*> cases[] = {
        // What has a supertype precedes what it refers to; what has none follows.
        {1, "#1=LINE('l',#2,#3);#2=CARTESIAN_POINT('',(1.,2.));#3=VECTOR('',#4,2.5);#4=DIRECTION('',(0.,1.));"},
        {3, "#1=APPLICATION_CONTEXT('a');#2=PRODUCT_CONTEXT('c',#1,'d');#3=PRODUCT('id','name',$,(#2));"},
        {1, "#1=EDGE_CURVE('',#2,#2,#3,.F.);#2=VERTEX_POINT('v',$);#3=CIRCLE('',$,2.);"},

        // Attributes that a subtype redeclares as derived.
        {1, "#1=EDGE_LOOP('',(#2));#2=ORIENTED_EDGE('',*,*,#3,.T.);#3=EDGE('',$,$);"},
        {1, "#1=ORIENTED_FACE('',*,#2,.F.);#2=ADVANCED_FACE('',(),$,.T.);"},
        {1, "#1=ORIENTED_CLOSED_SHELL('',*,#2,.F.);#2=CLOSED_SHELL('',());"},
        {1, "#1=SI_UNIT(*,$,.DEGREE_CELSIUS.);"},
        {1, "#1=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));"},
        {2, "#1=DIMENSIONAL_EXPONENTS(1.,0.,0.,0.,0.,0.,0.);#2=(CONVERSION_BASED_UNIT('INCH',#3)LENGTH_UNIT()"
            "NAMED_UNIT(#1));#3=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(25.4),$);"},
        {1, "#1=(CONVERSION_BASED_UNIT('INCH',$)LENGTH_UNIT()NAMED_UNIT(*));"},
        {1, "#1=CONVERSION_BASED_UNIT(*,'DEGREE',$);"},
        {1, "#1=LENGTH_UNIT($);"},

        // Two supertypes.
        {1, "#1=DOCUMENT_FILE('id','document',$,$,'object','');"},
        {1, "#1=INTEGER_REPRESENTATION_ITEM('n',5);"},
        {1, "#1=MEASURE_REPRESENTATION_ITEM('m',DESCRIPTIVE_MEASURE('x'),#2);#2=DERIVED_UNIT(());"},
        {1, "#1=DIMENSIONAL_SIZE_WITH_DATUM_FEATURE('feature',$,$,.U.,#1,'size');"},
        {1, "#1=DIMENSIONAL_SIZE_WITH_DATUM_FEATURE('',$,$,.T.,#2,'');#2=DATUM('',$,$,.F.,'A');"},
        {1, "#1=ANNOTATION_PLANE('p',(),$,$);"},
        {1, "#1=ANNOTATION_PLANE('p',(),$,());"},
        {1, "#1=DRAUGHTING_PRE_DEFINED_COLOUR('red');"},
        {1, "#1=SIMPLE_NUMERIC_EXPRESSION();"},

        // Representations, placements, curves and surfaces whose kinds of attribute alternate.
        {1, "#1=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#3))"
            "GLOBAL_UNIT_ASSIGNED_CONTEXT((#2))REPRESENTATION_CONTEXT('ID','3D'));"
            "#2=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));"
            "#3=UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-07),#2,'distance_accuracy_value','');"},
        {1, "#1=MAPPED_ITEM('m',#4,#5);#2=AXIS2_PLACEMENT_3D('',$,$,$);#3=SHAPE_REPRESENTATION('',(#2),$);"
            "#4=REPRESENTATION_MAP(#2,#3);#5=AXIS2_PLACEMENT_3D('',$,$,$);"},
        {7, "#1=SHAPE_REPRESENTATION('a',(),$);#2=SHAPE_REPRESENTATION('b',(),$);"
            "#3=(REPRESENTATION_RELATIONSHIP('r',$,#1,#2)REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION(#6)"
            "SHAPE_REPRESENTATION_RELATIONSHIP());#4=AXIS2_PLACEMENT_3D('',$,$,$);#5=AXIS2_PLACEMENT_3D('',$,$,$);"
            "#6=ITEM_DEFINED_TRANSFORMATION('t',$,#4,#5);#7=CONTEXT_DEPENDENT_SHAPE_REPRESENTATION(#3,$);"},
        {1, "#1=CAMERA_MODEL_D3('c',#2,#4);#2=AXIS2_PLACEMENT_3D('',#3,$,$);#3=CARTESIAN_POINT('',(0.,0.,1.));"
            "#4=VIEW_VOLUME(.PARALLEL.,#5,1.,2.,.T.,3.,.F.,.T.,#6);#5=CARTESIAN_POINT('',(0.,0.,5.));"
            "#6=PLANAR_BOX('w',4.,5.,#2);"},
        {1, "#1=SEAM_CURVE('s',#2,(#3,#6),.PCURVE_S1.);#2=LINE('',$,$);#3=PCURVE('',#4,#5);#4=PLANE('',$);"
            "#5=DEFINITIONAL_REPRESENTATION('',(),$);#6=PCURVE('',#4,$);"},
        {1, "#1=COMPOSITE_CURVE('cc',(#2),.F.);#2=COMPOSITE_CURVE_SEGMENT(.CONT_SAME_GRADIENT.,.T.,#3);"
            "#3=OFFSET_CURVE_3D('',#4,-1.5,.U.,#5);#4=POLYLINE('',());#5=DIRECTION('',(1.,0.,0.));"},
        {1, "#1=RECTANGULAR_TRIMMED_SURFACE('r',#2,0.,1.,-2.,2.,.T.,.F.);#2=SURFACE_OF_REVOLUTION('',#3,#5);"
            "#3=ELLIPSE('',#4,2.,1.);#4=AXIS2_PLACEMENT_2D('',$,$);#5=AXIS1_PLACEMENT('',$,$);"},
        {1, "#1=OFFSET_SURFACE('o',#2,-0.5,.F.);#2=SURFACE_OF_LINEAR_EXTRUSION('',#3,#4);"
            "#3=HYPERBOLA('',$,1.,2.);#4=VECTOR('',$,3.);"},
        {1, "#1=CURVE_BOUNDED_SURFACE('',#2,(#3),.T.);#2=DEGENERATE_TOROIDAL_SURFACE('',$,10.,12.,.T.);"
            "#3=OUTER_BOUNDARY_CURVE('',(),.U.);"},
        // Stages of more than one level.
        {3, "#1=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(0.1),$);#2=SHAPE_ASPECT('',$,$,.F.);"
            "#3=GEOMETRIC_TOLERANCE_WITH_DEFINED_AREA_UNIT('t','',#1,#2,#1,.SQUARE.,$);"},
        {1, "#1=TOLERANCE_ZONE('z',$,$,.T.,(#2),#3);#2=FLATNESS_TOLERANCE('f',$,$,$);#3=TOLERANCE_ZONE_FORM('c');"},
        {1, "#1=DRAUGHTING_CALLOUT('c',(#2));#2=ANNOTATION_CURVE_OCCURRENCE('',(),$);"},

        // Lists of lists, gaps in lists and typed values.
        {1, "#1=B_SPLINE_SURFACE_WITH_KNOTS('',1,2,((#2,$),()),.RULED_SURF.,.F.,.T.,.U.,(2,2),(3),(0.,1.),(0.5),"
            ".UNSPECIFIED.);#2=CARTESIAN_POINT('',());"},
        {1, "#1=COMPLEX_TRIANGULATED_FACE('',$,3,((0.,0.,1.)),$,(1,2,3),((1,2,3)),());"},
        {1, "#1=TRIMMED_CURVE('',$,(PARAMETER_VALUE(0.5),#2),(),.T.,.PARAMETER.);#2=CARTESIAN_POINT('',(0.));"},
        {1, "#1=COMPOUND_REPRESENTATION_ITEM('',SET_REPRESENTATION_ITEM((#2)));#2=REPRESENTATION_ITEM('i');"},
        {1, "#1=POINT_STYLE('',MARKER_TYPE(.X.),POSITIVE_LENGTH_MEASURE(1.E-07),$);"},

        // Complex instances.
        {1, "#1=(BOUNDED_CURVE()B_SPLINE_CURVE(1,(#2),.UNSPECIFIED.,.F.,.F.)B_SPLINE_CURVE_WITH_KNOTS((2),(0.),"
            ".UNSPECIFIED.)CURVE()GEOMETRIC_REPRESENTATION_ITEM()RATIONAL_B_SPLINE_CURVE((0.5))"
            "REPRESENTATION_ITEM('c'));#2=CARTESIAN_POINT('',());"},
        {1, "#1=(LENGTH_MEASURE_WITH_UNIT()MEASURE_REPRESENTATION_ITEM()MEASURE_WITH_UNIT(LENGTH_MEASURE(2.5),$)"
            "REPRESENTATION_ITEM('d'));"},
        {1, "#1=(GEOMETRIC_TOLERANCE('t',$,$,$)GEOMETRIC_TOLERANCE_WITH_DATUM_REFERENCE((#2))"
            "GEOMETRIC_TOLERANCE_WITH_MODIFIERS((.FREE_STATE.,.VALLEY_DEPTH.))POSITION_TOLERANCE());"
            "#2=DATUM_SYSTEM('',$,$,.F.,());"},

        // A cycle through entities without supertypes.
        {2, "#1=GENERAL_PROPERTY_ASSOCIATION('',$,$,#2);#2=PROPERTY_DEFINITION('',$,#1);"},
    };
    for (const auto& [root, records] : cases)
        EXPECT_EQ(Rewrite(records, root), records);
}

TEST(Records, AreWrittenInTheirCanonicalForm)
{
    // The left text is what the reader accepts, the right one what the writer makes of it. CRTPNT
    // gets its full keyword, and its two $ become an empty string and an empty list. The parts of
    // a complex instance are put in alphabetical order, so SUNT, PLANUN, NMDUNT comes out as
    // NAMED_UNIT, PLANE_ANGLE_UNIT, SI_UNIT. A COLOUR fits neither reference of AXIS1_PLACEMENT,
    // so both become $, and the colour, now out of reach, is not written.
    const std::pair<const char*, const char*> cases[] = {
        {"#1=CRTPNT($,$);", "#1=CARTESIAN_POINT('',());"},
        {"#1=ORIENTED_FACE('',(),$,$);", "#1=ORIENTED_FACE('',*,$,.F.);"},
        {"#1=(SUNT($,.RADIAN.)PLANUN()NMDUNT($));", "#1=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));"},
        {"#1=DRMWV(.NEW.,#2);#2=LMWU(1.,$);", "#1=DATUM_REFERENCE_MODIFIER_WITH_VALUE(.CIRCULAR_OR_CYLINDRICAL.,$);"},
        {"#1=AXIS1_PLACEMENT('',#2,#2);#2=COLOUR();", "#1=AXIS1_PLACEMENT('',$,$);"},

        // A typed value that holds nothing keeps the value that it was created with.
        {"#1=MEASURE_REPRESENTATION_ITEM('',LENGTH_MEASURE($),$);",
         "#1=MEASURE_REPRESENTATION_ITEM('',LENGTH_MEASURE(0.),$);"},
        {"#1=EXTERNAL_SOURCE(IDENTIFIER($));", "#1=EXTERNAL_SOURCE(IDENTIFIER(''));"},
        {"#1=COMPOUND_REPRESENTATION_ITEM('',SET_REPRESENTATION_ITEM($));",
         "#1=COMPOUND_REPRESENTATION_ITEM('',SET_REPRESENTATION_ITEM(()));"},
    };
    // Writes from #1, the default, so the root of each text above must have that number.
    for (const auto& [records, expected] : cases)
        EXPECT_EQ(Rewrite(records), expected);
}

} // namespace
} // namespace orvek::internal
