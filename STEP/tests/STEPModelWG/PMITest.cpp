/*
 * Writes models with PMI to STEP and checks that meanings, drawings, saved views and links to
 * faces are kept. The builders compose components, drawings, tables and marked cubes; Written
 * takes a model and writer options, and gives the text, the schema objects and the part read back.
 * Round trips compare sorted descriptions, so the order of the PMI does not matter there, while
 * other tests look into the records, where reader and writer could share a mistake and still
 * agree. PMI gets onto a face in two steps, a mark on the face and an entry in a product's table,
 * and a usage of the face is written only with both.
 */
#include "SampleParts.hpp"

#include <Base/Base_Logger.hpp>
#include <ModelData/ModelData_PMITable.hpp>
#include <PMIListing.hpp>
#include <STEPBase/STEPBase_PMINames.hpp>

#include <Geom_Circle.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gtest/gtest.h>

#include <algorithm>

namespace orvek::test {
namespace {

using namespace internal;
using Parameters = STEP_WriterParameters;
using Attributes = std::vector<ModelData_PMISemanticAttribute>;
using Components = std::vector<ModelData_PMISemanticElementComponent>;
using DimensionType = ModelData_PMIDimensionComponent::DimensionType;
using ToleranceType = ModelData_PMIGeometricToleranceComponent::ToleranceType;
using Modifier = ModelData_PMIModifierAttribute;
using Ref = ModelData_PMIDatumRefAttribute;

// A unit is an attribute like any other. The builders below supply millimetres only when called
// without a list; a list replaces that default, so one that names no unit leaves the component
// without a unit.
const ModelData_PMILengthUnitAttribute kMillimetres(Base_LengthUnit::Millimeters);
const ModelData_PMILengthUnitAttribute kInches(Base_LengthUnit::Inches);
const ModelData_PMIAngleUnitAttribute kDegrees(Base_AngleUnit::Degrees);

// A template, so that the concrete component type is kept in the result and its own setters can
// still be called on it.
template <class Component>
Component With(Component component, const Attributes& attributes)
{
    for (const ModelData_PMISemanticAttribute& attribute : attributes)
        component.AddAttribute(attribute);
    return component;
}

// An empty value sets nothing, which leaves a dimension that is described by its limits alone.
ModelData_PMIDimensionComponent Dimension(DimensionType type, std::optional<double> value,
                                          const Attributes& attributes = {kMillimetres})
{
    ModelData_PMIDimensionComponent dimension(type);
    if (value)
        dimension.SetNominalValue(*value);
    return With(dimension, attributes);
}

// No magnitude and a magnitude of 0 are different things: the first skips the setter, the second
// stores the zero.
ModelData_PMIGeometricToleranceComponent Tolerance(ToleranceType type, std::optional<double> magnitude,
                                                   const Attributes& attributes = {kMillimetres})
{
    ModelData_PMIGeometricToleranceComponent tolerance(type);
    if (magnitude)
        tolerance.SetMagnitude(*magnitude);
    return With(tolerance, attributes);
}

// A reference can be a datum reference or a further compartment; compartments inside a compartment
// describe a common datum, each with modifiers of its own.
ModelData_PMIDatumRefCompartmentAttribute Compartment(const Attributes& references, const Attributes& modifiers = {})
{
    auto compartment = ModelData_PMIDatumRefCompartmentAttribute::Create();
    for (const ModelData_PMISemanticAttribute& reference : references)
        compartment.AddReference(reference);
    for (const ModelData_PMISemanticAttribute& modifier : modifiers)
        compartment.AddModifierAttribute(modifier);
    return compartment;
}

// All components end up in one element, so several tolerances given together are one composite
// frame and not separate PMI.
ModelData_PMISemanticElement Meaning(const Components& components)
{
    ModelData_PMISemanticElement element;
    for (const ModelData_PMISemanticElementComponent& component : components)
        element.AddComponent(component);
    return element;
}

// The plane x = 100, with its normal along x, its first axis along y and so its second along z. A
// flat point (50, 70) in it is (100, 50, 70) in space.
const ModelData_PMIPlane kWall(gp_Pln(gp_Ax3(gp_Pnt(100, 0, 0), gp::DX(), gp::DY())));

// Passing {} for the plane gives a drawing in no plane.
ModelData_PMIGraphicalElement Drawing(const ModelData_PMIOutline& outline, const ModelData_PMIPlane& plane = kWall)
{
    ModelData_PMIGraphicalElement element;
    element.AddComponent(ModelData_PMIOutlinedComponent(outline));
    element.SetPlane(plane);
    return element;
}

// Both points have x = 100, so the line lies in kWall.
ModelData_PMIPolyOutline Stroke()
{
    const ModelData_Point points[] = {{100, 0, 0}, {100, 10, 20}};
    ModelData_PolyLineSet lines;
    lines.AddPolyLine(points, 2);
    return ModelData_PMIPolyOutline(lines);
}

// The type is Note whatever the components are. Passing {} as the drawing gives PMI that is not
// drawn.
ModelData_PMIData Data(const char* name, const Components& components,
                       const ModelData_PMIGraphicalElement& drawing = Drawing(Stroke()))
{
    ModelData_PMIData data(ModelData_PMIType::Note, name);
    data.SetSemanticElement(Meaning(components));
    data.SetGraphicalElement(drawing);
    return data;
}

ModelData_PMITable TableOf(const std::vector<ModelData_PMIData>& list)
{
    ModelData_PMITable table;
    for (const ModelData_PMIData& data : list)
        table.Add(data);
    return table;
}

// Fills the part's table but marks no face.
ModelData_Part PartWith(const ModelData_PMITable& table, const char* name = "Pin")
{
    ModelData_Part part = Cube(name);
    part.AddPMI(table);
    return part;
}

// Puts the data on faces and leaves the part's table alone. The caller has to add the same data to
// a table, before or after this call.
void Mark(const ModelData_Part& part, const ModelData_PMIData& data, const std::vector<int>& faces)
{
    for (const int face : faces)
        part.BRepRepresentation().AddPMIData(Face(part, face), data);
}

Texts Meanings(const ModelData_SceneGraphElement& product)
{
    Texts meanings;
    // Held in a variable, since a temporary inside the range expression may be destroyed before
    // the first pass of the loop.
    const ModelData_PMITable table = product.PMI();
    for (const ModelData_PMIData& data : ModelData_PMITable::PMIDataIterator(table))
        meanings.push_back(Describe(data.SemanticElement()));
    // Sorting makes the comparison independent of order, yet a lost or doubled meaning still
    // shows.
    std::sort(meanings.begin(), meanings.end());
    return meanings;
}

// Faces are named by their centres, because the faces of a part that was read back are new objects
// that can be matched with the original ones by position.
Texts FaceLinks(const ModelData_Part& part)
{
    Texts links;
    const ModelData_BRepRepresentation brep = part.BRepRepresentation();
    for (const auto& [centre, face] : FacesByCentre(part))
        for (const ModelData_PMIData& data : ModelData_BRepRepresentation::PMIDataIterator(face, brep))
            links.push_back(centre + ": " + Describe(data.SemanticElement()));
    std::sort(links.begin(), links.end());
    return links;
}

//! Each component must come back as it is, drawn or not, in a file of either unit.
void ExpectToSurvive(const Components& components)
{
    for (const bool isDrawn : {true, false}) {
        ModelData_PMITable table;
        ModelData_Part part = Cube("Pin");
        // Each component gets PMI data of its own. Put into one element, tolerances would be
        // merged into a composite frame.
        for (const ModelData_PMISemanticElementComponent& component : components) {
            const auto data = Data("", {component}, isDrawn ? Drawing(Stroke()) : ModelData_PMIGraphicalElement());
            table.Add(data);
            Mark(part, data, {0});
        }
        part.AddPMI(table);
        // The expectation is taken from the part in memory, so a value in millimetres must return
        // in millimetres even from a file in inches.
        for (const auto unit : {Base_LengthUnit::Millimeters, Base_LengthUnit::Inches})
            EXPECT_EQ(Meanings(Written(ModelOf({part}), InUnit(unit)).ReadPart()), Meanings(part)) << isDrawn;
    }
}

// The PMI is in the part's table and on no face. Its name, "it", is what the tests search for in
// the records.
Written WrittenAlone(const Components& components, const Written::Options& options = {})
{
    return Written(ModelOf({PartWith(TableOf({Data("it", components)}))}), options);
}

// Serves coordinates and direction ratios alike, since it needs no more than begin() and end().
template <class Coordinates>
std::string Point(const Coordinates& coordinates)
{
    return Numbers({coordinates.begin(), coordinates.end()});
}

TEST(PMIExport, EveryKindOfDimensionSurvives)
{
    Components dimensions;
    // Walks the name table itself, so a type added there is covered at once. An angle takes an
    // angle unit, the other types a length unit.
    for (const auto& [type, name] : STEPBase_PMINames::kDimensionTypes)
        dimensions.push_back(
            Dimension(type, 2.5, type == DimensionType::Angle ? Attributes{kDegrees} : Attributes{kInches}));

    // Bounds are offsets from the nominal value, the range holds absolute limits: around 10, the
    // bounds mean 9.9 to 10.2, the range 9.9 to 10.1.
    const ModelData_PMIPlusMinusBoundsAttribute bounds(-0.1, 0.2);
    const ModelData_PMIRangeAttribute range(9.9, 10.1);
    const ModelData_PMIQualifierAttribute basic("basic");
    ModelData_PMILimitsAndFitsAttribute fit("H7");
    fit.SetType("tolerance class");
    // One limit alone must come back without the other being made up.
    ModelData_PMIRangeAttribute atMost;
    atMost.SetUpperLimit(4);
    for (const Attributes& attributes : std::vector<Attributes>{
             {kMillimetres, bounds},
             {kInches, range},
             {kMillimetres, bounds, fit},
             {kMillimetres, basic, ModelData_PMIQualifierAttribute("reference")},
             {kMillimetres, Modifier("theoretical"), Modifier("auxiliary"), Modifier("square")},
         })
        dimensions.push_back(Dimension(DimensionType::Diameter, 10, attributes));
    dimensions.push_back(Dimension(DimensionType::Radius, {}, {kInches, range}));
    dimensions.push_back(Dimension(DimensionType::Radius, {}, {kInches, atMost, basic}));
    dimensions.push_back(Dimension(DimensionType::Angle, 30, {kDegrees, basic, bounds}));
    dimensions.push_back(
        Dimension(DimensionType::Angle, 0.5, {ModelData_PMIAngleUnitAttribute(Base_AngleUnit::Radians)}));
    ExpectToSurvive(dimensions);
}

TEST(PMIExport, EveryKindOfToleranceKeepsItsDatumsWithOrWithoutAModifier)
{
    Components tolerances;
    // Counts on the enumerators running without gaps from 1 to TotalRunout; a type placed after
    // TotalRunout would not be tested.
    for (int number = 1; number <= static_cast<int>(ToleranceType::TotalRunout); ++number) {
        const auto type = static_cast<ToleranceType>(number);
        // Three forms of each type: plain, with two datum references and a magnitude of 0 that
        // must not turn into a missing one, and with a modifier next to a datum in a compartment.
        tolerances.push_back(Tolerance(type, 0.05));
        tolerances.push_back(Tolerance(type, 0.0, {kInches, Ref(1, "A"), Ref(2, "B")}));
        tolerances.push_back(Tolerance(type, 0.1, {kInches, Modifier("FreeState"), Compartment({Ref(1, "A")})}));
    }
    // A tolerance that has no magnitude at all.
    tolerances.push_back(Tolerance(ToleranceType::Flatness, {}));
    ExpectToSurvive(tolerances);
}

TEST(PMIExport, ModifiersZonesDatumSystemsAndTargetsSurvive)
{
    const auto position = [](const Attributes& attributes) {
        return With(Tolerance(ToleranceType::Position, 0.2, {kInches}), attributes);
    };
    // The second tolerance has a plain compartment for A followed by a common datum of B and C, in
    // which the modifier belongs to B alone. The label "Ü" lies outside ASCII and has to pass
    // through the encoding of STEP strings.
    Components components = {
        position({ModelData_PMIMaximumValueAttribute(0.5), ModelData_PMIDisplacementAttribute(0.1)}),
        position({Compartment({Ref(1, "A")}),
                  Compartment({Compartment({Ref(1, "B")}, {Modifier("Basic")}), Compartment({Ref(2, "C")})})}),
        ModelData_PMIDatumComponent("A"),
        With(ModelData_PMIDatumComponent("Ü"), {ModelData_PMIDatumTargetAttribute(3, "point")}),
    };
    // The loops run over the writer's name tables, so a modifier or zone form added there is
    // tested without a change here. Modifiers of a tolerance, of a datum and of a datum with a
    // value are attached in three different ways.
    for (const auto& [value, name] : STEPBase_PMINames::kToleranceModifiers)
        components.push_back(position({Modifier(name)}));
    for (const auto& [value, name] : STEPBase_PMINames::kDatumModifiers)
        components.push_back(position({Compartment({Ref(1, "A")}, {Modifier(name)})}));
    for (const auto& [value, name] : STEPBase_PMINames::kDatumModifierTypes)
        components.push_back(
            position({Compartment({Ref(1, "A")}, {ModelData_PMIModifierWithValueAttribute(name, 2)})}));
    for (const auto& [form, name] : STEPBase_PMINames::kZoneForms) {
        auto zoned = position({});
        zoned.SetToleranceZoneForm(form);
        components.push_back(zoned);
    }
    ExpectToSurvive(components);
}

TEST(PMIExport, TheRecordsAreThoseOfTheSchema)
{
    const ModelData_PMIDatumComponent datum("A");
    // The count covers the whole file. Two equal datums and a tolerance that refers to the same
    // letter share one DATUM record. Three position tolerances in one element are chained by two
    // relationships. The value of a dimension in millimetres reuses the file's unit, so
    // LENGTH_UNIT() occurs once. A tolerance with modifiers becomes a complex record, in which
    // "Circle A" is left out and FREE_STATE is kept. A dimension type without a name is written as
    // 'undefined'.
    const struct
    {
        Components components;
        const char* text;
        std::size_t count;
    } cases[] = {
        {{Tolerance(ToleranceType::Flatness, {})}, "=FLATNESS_TOLERANCE('it',$,$,#", 1},
        {{Tolerance(ToleranceType::Parallelism, 1, {Ref(1, "A")})}, "=PARALLELISM_TOLERANCE('it',$,#", 1},
        {{Tolerance(ToleranceType::Parallelism, 1, {Ref(1, "A"), Modifier("FreeState"), Modifier("Circle A")})},
         "))GEOMETRIC_TOLERANCE_WITH_MODIFIERS((.FREE_STATE.))PARALLELISM_TOLERANCE())",
         1},
        {{Tolerance(ToleranceType::Position, 1, {Compartment({Ref(1, "A")}, {Modifier("Line")})})},
         "(SIMPLE_DATUM_REFERENCE_MODIFIER(.LINE.))",
         1},
        {{datum, datum, Tolerance(ToleranceType::Position, 1, {Ref(1, "A")})}, "=DATUM(", 1},
        {Components(3, Tolerance(ToleranceType::Position, 1)), "=GEOMETRIC_TOLERANCE_RELATIONSHIP('composite','',", 2},
        {{Dimension(DimensionType::Diameter, 10)},
         "=(LENGTH_MEASURE_WITH_UNIT()MEASURE_REPRESENTATION_ITEM()MEASURE_WITH_UNIT(LENGTH_MEASURE(10.),#",
         1},
        {{Dimension(DimensionType::Diameter, 10)}, "LENGTH_UNIT()", 1},
        {{Dimension(DimensionType::Diameter, 10)}, "'PMI representation to presentation link'", 1},
        {{Dimension(DimensionType::Diameter, 1, {Modifier("square"), Modifier("auxiliary"), Modifier("theoretical")})},
         "=COMPOUND_REPRESENTATION_ITEM('',SET_REPRESENTATION_ITEM((#",
         1},
        {{Dimension(static_cast<DimensionType>(20), 1)}, ",'undefined')", 1},
    };
    for (const auto& [components, text, count] : cases)
        EXPECT_EQ(WrittenAlone(components).Count(text), count) << text;
}

// Reading and writing share the tables of modifiers, so a round trip would not show a wrong row.
TEST(PMIExport, AModifierIsWrittenAsTheEnumeratorOfItsName)
{
    // Works out the enumerator from the name without the table under test. A character below 'a',
    // such as a capital, gets an underscore before it, and a small letter becomes a capital:
    // "FreeState" turns into "_FREE_STATE", and dropping the first character leaves
    // ".FREE_STATE.". The name has to start with a capital, or its first letter would be lost.
    const auto enumerator = [](std::string_view name) {
        std::string text;
        for (const char letter : name)
            text += letter < 'a' ? std::string{'_', letter} : std::string{char(letter - 'a' + 'A')};
        return '.' + text.substr(1) + '.';
    };
    // The opening bracket ties the match to the start of a list or record, so a longer enumerator
    // that ends in the same words is not counted.
    const auto expectWritten = [&](const ModelData_PMISemanticAttribute& attribute, std::string_view name) {
        const Written written = WrittenAlone({Tolerance(ToleranceType::Position, 1, {attribute})});
        EXPECT_EQ(written.Count('(' + enumerator(name)), 1u) << name;
    };
    for (const auto& [value, name] : STEPBase_PMINames::kToleranceModifiers)
        expectWritten(Modifier(name), name);
    for (const auto& [value, name] : STEPBase_PMINames::kDatumModifiers)
        expectWritten(Compartment({Ref(1, "A")}, {Modifier(name)}), name);
    for (const auto& [value, name] : STEPBase_PMINames::kDatumModifierTypes)
        expectWritten(Compartment({Ref(1, "A")}, {ModelData_PMIModifierWithValueAttribute(name, 2)}), name);
}

TEST(PMIExport, AValueWithoutAUnitIsInMillimetres)
{
    // The attribute list replaces the default millimetres, so the dimension names no unit. 50.8
    // taken as millimetres is 2 inches in the file, and the bound of 2.54 becomes 0.1.
    const Written written =
        WrittenAlone({Dimension(DimensionType::Diameter, 50.8, {ModelData_PMIPlusMinusBoundsAttribute(0, 2.54)})},
                     InUnit(Base_LengthUnit::Inches));
    EXPECT_EQ(written.Count("LENGTH_MEASURE(2.)"), 1u);
    // What comes back is in the file's unit, as no unit of its own was there to be kept.
    const auto inInches =
        Dimension(DimensionType::Diameter, 2, {kInches, ModelData_PMIPlusMinusBoundsAttribute(0, 0.1)});
    EXPECT_EQ(Meanings(written.ReadPart()), Texts{Describe(Meaning({inInches}))});
}

TEST(PMIExport, CompartmentsAreWrittenOnlyWithADatum)
{
    const auto a = Compartment({Ref(1, "A")}, {Modifier("Basic")});
    // Three compartments of which two contain a datum: an empty one, one that merely wraps a, and
    // one that holds an empty compartment, a unit and a.
    const auto odd =
        Tolerance(ToleranceType::Position, 1,
                  {kMillimetres, Compartment({}), Compartment({a}), Compartment({Compartment({}), kInches, a})});
    // The empty compartment is gone, and the other two are reduced to a itself, with its modifier,
    // because a nest with one usable member is no common datum.
    EXPECT_EQ(Meanings(WrittenAlone({odd}).ReadPart()),
              Texts{Describe(Meaning({Tolerance(ToleranceType::Position, 1, {kMillimetres, a, a})}))});
    // Without any datum left, no record with DATUM in its name may remain, a datum system
    // included.
    EXPECT_EQ(WrittenAlone({Tolerance(ToleranceType::Position, 1, {Compartment({})})}).Count("DATUM"), 0u);
}

TEST(PMIExport, AComponentOfNoTypeIsLoggedAndTheOthersAreKept)
{
    Texts log;
    // The sink belongs to the global logger and refers to the local log, so it lasts beyond this
    // scope unless it is removed.
    Base_Logger::GlobalInstance().SetSink([&log](const auto& entry) { log.emplace_back(entry.text); });
    const Written written =
        WrittenAlone({Tolerance(ToleranceType::Undefined, 1), Dimension(DimensionType::Undefined, 1),
                      Tolerance(ToleranceType::Flatness, 1)});
    // Removed before log is destroyed; a later message would otherwise be written to an object
    // that no longer exists.
    Base_Logger::GlobalInstance().SetSink({});

    // One message for each of the two undefined components.
    EXPECT_EQ(log, Texts(2, "Semantic pmi element from data it was not created"));
    // The flatness alone gets an aspect, so the skipped components leave no record behind. The '='
    // keeps longer names that end in SHAPE_ASPECT out of the count.
    EXPECT_EQ(written.Count("=SHAPE_ASPECT("), 1u);
}

TEST(PMIExport, TheSchemaAndTheFlagDecideWhatIsWritten)
{
    const Components flatness = {Tolerance(ToleranceType::Flatness, 1)};
    // AP214 gets the drawing without the meaning: an annotation occurrence in place of a callout,
    // and a plain relationship between the representations. The PMI is still read back, as a
    // drawing.
    const Written older = WrittenAlone(flatness, InSchema(Parameters::AP214));
    EXPECT_EQ(older.Count("FLATNESS"), 0u);
    EXPECT_EQ(older.Count("=ANNOTATION_OCCURRENCE('it',(),#"), 1u);
    EXPECT_EQ(older.Count("=REPRESENTATION_RELATIONSHIP("), 1u);
    EXPECT_EQ(older.ReadPart().PMI().NumberOfPMIData(), 1u);

    const Written newer = WrittenAlone(flatness);
    EXPECT_EQ(newer.Count("=DRAUGHTING_CALLOUT('it',(#"), 1u);
    EXPECT_EQ(newer.Count("=GEOMETRIC_CURVE_SET('note',(#"), 1u);
    EXPECT_EQ(newer.Count("=MECHANICAL_DESIGN_AND_DRAUGHTING_RELATIONSHIP("), 1u);

    // With PMI switched off, the text must equal that of a bare cube of the same name, so not even
    // an empty draughting model may be left.
    const Written without = WrittenAlone(flatness, [](Parameters& parameters) { parameters.WritePMI() = false; });
    EXPECT_EQ(without.Text(), Written(ModelOf({Cube("Pin")})).Text());
}

TEST(PMIExport, OutlinesLieInTheirPlaneAndAFailedCurveIsReported)
{
    // Given in the coordinates of the plane: (50, 70) lies at (100, 50, 70) mm, which is "10 5 7"
    // in centimetres.
    ModelData_PMIPoly2dOutline flat;
    flat.Append({{0, 0}, {50, 70}});
    ModelData_PMICurveOutline curves;
    // The circle's radius of 30 mm is 3 in the file. The full parabola has no ends and cannot be
    // written, while the same parabola trimmed from -1 to 1 can.
    curves.Append(new Geom_Circle(gp::XOY(), 30));
    curves.Append(new Geom_Parabola(gp::XOY(), 1));
    curves.Append(new Geom_TrimmedCurve(new Geom_Parabola(gp::XOY(), 1), -1, 1));
    ModelData_PMICompositeOutline all;
    for (const ModelData_PMIOutline& outline : std::vector<ModelData_PMIOutline>{flat, curves, Stroke()})
        all.Append(outline);

    const Written written(ModelOf({PartWith(TableOf({Data("it", {}, Drawing(all))}))}),
                          InUnit(Base_LengthUnit::Centimeters));
    const auto elements = written.All<STEPSchema_GeometricCurveSet>().at(0)->elements;
    // Five outlines go in and four elements come out: the flat line, the circle, the trimmed
    // parabola and the stroke. The failed curve does not take the others with it. The assertion
    // stops the test before the elements are accessed by index.
    ASSERT_EQ(elements.size(), 4u);
    EXPECT_EQ(Point(STEPSchema_As<STEPSchema_Polyline>(elements[0])->points.at(1)->coordinates), "10 5 7");
    EXPECT_DOUBLE_EQ(STEPSchema_As<STEPSchema_Circle>(elements[1])->radius, 3);
    EXPECT_EQ(Point(STEPSchema_As<STEPSchema_Polyline>(elements[3])->points.at(1)->coordinates), "10 1 2");
    ASSERT_EQ(written.writer.Info().ExportErrors().size(), 1u);
    // The error names the PMI that the curve belongs to.
    EXPECT_EQ(written.writer.Info().ExportErrors()[0].context, "it");
}

TEST(PMIExport, ASharedDrawingIsWrittenOnceWithTheOutlinesOfItsTexts)
{
    // Three components, two of which have an outline: the stroke and the text "outlined". The text
    // "plain" has nothing that could be written as a line.
    ModelData_PMIGraphicalElement drawing = Drawing(Stroke());
    drawing.AddComponent(ModelData_PMITextComponent("outlined", Stroke()));
    drawing.AddComponent(ModelData_PMITextComponent("plain"));
    const Components flatness = {Tolerance(ToleranceType::Flatness, 1)};
    ModelData_PMITable table = TableOf({Data("a", flatness, drawing), Data("b", flatness, drawing)});
    // The view is made with a default camera. It still gets a draughting model, but no camera
    // record.
    table.AddView(ModelData_PMISavedView(ModelData_PMICamera(), "without a camera"));

    const Written written(ModelOf({PartWith(table)}));
    // Both data hold the same drawing, so there is one callout with two polylines, not two
    // callouts with four. The meanings stay apart, and each has its own link to that callout.
    EXPECT_EQ(written.Count<STEPSchema_DraughtingCallout>(), 1u);
    EXPECT_EQ(written.Count<STEPSchema_Polyline>(), 2u);
    EXPECT_EQ(written.Count<STEPSchema_DraughtingModelItemAssociation>(), 2u);
    EXPECT_EQ(written.Count<STEPSchema_DraughtingModel>(), 2u);
    EXPECT_EQ(written.Count<STEPSchema_CameraModelD3>(), 0u);
}

TEST(PMIExport, SavedViewsSurviveWithAnyCamera)
{
    const ModelData_PMIData shown = Data("shown", {});
    ModelData_PMITable table = TableOf({Data("other", {}), shown});
    // Each camera is its location, its target and its up direction. In the first, up leans towards
    // the sight line, and what returns is its part across the line: (0, 1, 1) seen along z becomes
    // (0, 1, 0). In the second, the eye is at the target, which leaves no direction of sight. In
    // the third, up runs along the sight line and is useless, so another direction across it is
    // read back.
    const std::pair<const char*, ModelData_PMICamera> cameras[] = {
        {"Draufsicht ü", {{10, 20, 100}, {10, 20, 0}, {0, 1, 1}}},
        {"at target", {{1, 2, 3}, {1, 2, 3}, {0, 0, 1}}},
        {"up along sight", {{0, 0, 9}, {0, 0, 0}, {0, 0, 1}}},
    };
    for (const auto& [name, camera] : cameras) {
        ModelData_PMISavedView view(camera, name);
        view.AddGraphicalElement(shown.GraphicalElement());
        // This drawing belongs to no PMI in the table. It is left out of the view, which is why
        // one element is expected below, and it does not become PMI either.
        view.AddGraphicalElement(Drawing(Stroke()));
        table.AddView(view);
    }

    Texts views;
    // The file is in inches, yet the camera's points are expected back in the model's millimetres.
    const ModelData_PMITable read =
        Written(ModelOf({PartWith(table)}), InUnit(Base_LengthUnit::Inches)).ReadPart().PMI();
    for (const ModelData_PMISavedView& view : ModelData_PMITable::SavedViewIterator(read)) {
        const ModelData_PMICamera& camera = view.Camera();
        views.push_back(std::string(view.Name().ToUTF8()) + ": " + Numbers(camera.Location().XYZ()) + " to " +
                        Numbers(camera.TargetPoint().XYZ()) + " up " + Numbers(camera.UpDirection().XYZ()));
        EXPECT_EQ(view.NumberOfGraphicalElements(), 1u);
    }
    EXPECT_EQ(views, (Texts{"Draufsicht ü: 10 20 100 to 10 20 0 up 0 1 0", "at target: 1 2 3 to 1 2 3 up 0 0 1",
                            "up along sight: 0 0 9 to 0 0 0 up 0 1 0"}));
    EXPECT_EQ(read.NumberOfPMIData(), 2u);
}

TEST(PMIExport, CameraIsWrittenInItsViewReferenceSystem)
{
    ModelData_PMITable table = TableOf({Data("shown", {})});
    // The eye is 100 mm from the target along x, with z up. The system therefore has its origin at
    // the target, "1 2 3" in centimetres, its axis towards the eye, and its reference direction
    // along y, as up cross axis is z cross x.
    table.AddView(ModelData_PMISavedView({{110, 20, 30}, {10, 20, 30}, {0, 0, 1}}, "side"));
    table.AddView(ModelData_PMISavedView({{0, 0, 50}, {0, 0, 0}, {0, 1, 0}}, "empty"));

    const auto directions = [](const STEPSchema_Axis2Placement3d& placement) {
        std::string text;
        // A direction is optional and holds a pointer, so both the option and the pointer are
        // checked before it is used.
        for (const auto& direction : {placement.axis, placement.ref_direction})
            text += direction && *direction ? Point((*direction)->direction_ratios) + "; " : "none; ";
        return text;
    };
    const Written written(ModelOf({PartWith(table)}), InUnit(Base_LengthUnit::Centimeters));
    const auto camera = written.All<STEPSchema_CameraModelD3>().at(0);
    const auto& system = *camera->view_reference_system;
    EXPECT_EQ(Point(system.location->coordinates), "1 2 3");
    EXPECT_EQ(directions(system), "1 0 0; 0 1 0; ");

    // The eye on the z axis of the system, the window in its xy plane.
    const auto& volume = *camera->perspective_of_volume;
    // The eye in the coordinates of the view's own system: 100 mm along its z axis, so 10 in
    // centimetres, whatever the position in space.
    EXPECT_EQ(Point(volume.projection_point->coordinates), "0 0 10");
    EXPECT_EQ(volume.view_plane_distance, 0.0);
    // The cast gives null for a placement of another type, so the pointer is asserted before it is
    // used.
    const auto* window = STEPSchema_As<STEPSchema_Axis2Placement3d>(volume.view_window->placement);
    ASSERT_TRUE(window);
    EXPECT_EQ(Point(window->location->coordinates), "0 0 0");
    EXPECT_EQ(directions(*window), "0 0 1; 1 0 0; ");

    // A view that shows nothing is kept.
    Texts views;
    const ModelData_PMITable read = written.ReadPart().PMI();
    for (const ModelData_PMISavedView& view : ModelData_PMITable::SavedViewIterator(read))
        views.push_back(std::string(view.Name().ToUTF8()) + ": " + Numbers(view.Camera().Location().XYZ()) + " to " +
                        Numbers(view.Camera().TargetPoint().XYZ()));
    EXPECT_EQ(views, (Texts{"side: 110 20 30 to 10 20 30", "empty: 0 0 50 to 0 0 0"}));
}

TEST(PMIExport, EveryLinkNamesAModelThatHoldsItsAnnotation)
{
    // Four situations: shown by views, drawn on a plane but in no view, drawn in no plane, and not
    // drawn at all.
    const std::vector<ModelData_PMIData> list = {Data("shown", {}), Data("in no view", {}),
                                                 Data("in no plane", {}, Drawing(Stroke(), {})),
                                                 Data("not drawn", {}, {})};
    ModelData_PMITable table = TableOf(list);
    // Both views show the same drawing, so it is an item of two models, and the link can name one
    // of them.
    for (const char* name : {"first", "last"}) {
        ModelData_PMISavedView view({{0, 0, 9}, {0, 0, 0}, {0, 1, 0}}, name);
        view.AddGraphicalElement(list[0].GraphicalElement());
        table.AddView(view);
    }
    const ModelData_Part part = PartWith(table);
    // The data have no components, so the face is what is left for a link to join with the
    // drawing.
    for (const ModelData_PMIData& data : list)
        Mark(part, data, {0});

    const Written written(ModelOf({part}));
    Texts links;
    for (const auto& link : written.All<STEPSchema_DraughtingModelItemAssociation>()) {
        const auto annotation = link->identified_item.RepresentationItem();
        const auto& items = link->used_representation->items;
        // The annotation is either an item of the model itself or lies deeper, below an annotation
        // plane that is the item.
        const bool isItem = std::find(items.begin(), items.end(), annotation) != items.end();
        links.emplace_back(annotation->name + (isItem ? " in '" : " below '") + link->used_representation->name + "'");
    }
    // The link of a drawing in views names the model of the last view. The others name the model
    // without a name, which holds a floating drawing directly and a planar one below its plane.
    // The data that are not drawn have no link.
    EXPECT_EQ(links, (Texts{"shown in 'last'", "in no view below ''", "in no plane in ''"}));
}

TEST(PMIExport, ADrawingInNoPlaneIsReadBackWithItsViews)
{
    const ModelData_PMIData floating = Data("floating", {Tolerance(ToleranceType::Flatness, 1)}, Drawing(Stroke(), {}));
    for (const bool isShown : {false, true}) {
        ModelData_PMITable table = TableOf({floating, Data("planar", {})});
        ModelData_PMISavedView view({{0, 0, 9}, {0, 0, 0}, {0, 1, 0}}, "top");
        // The view is filled in both passes but added to the table in one, so the drawing is read
        // back once through a view and once without any.
        view.AddGraphicalElement(floating.GraphicalElement());
        if (isShown)
            table.AddView(view);

        // Each drawing with its plane, its meaning and the views that show it.
        Texts drawings;
        const ModelData_PMITable read = Written(ModelOf({PartWith(table)})).ReadPart().PMI();
        for (const ModelData_PMIData& data : ModelData_PMITable::PMIDataIterator(read)) {
            const ModelData_PMIGraphicalElement drawing = data.GraphicalElement();
            // PMI may come back without a drawing, and such data are no concern of this test.
            if (drawing.IsNull())
                continue;
            // The reference stays valid during the pass, because nothing else is added to the
            // vector before the next one.
            std::string& line = drawings.emplace_back(data.Name().ToUTF8());
            line += drawing.Plane().IsNull() ? " in no plane: " : " in a plane: ";
            line += Describe(data.SemanticElement());
            // A view's element has to be equal to the drawing of the data; an equal-looking copy
            // of its own would leave "seen from" out of the line.
            for (const ModelData_PMISavedView& shown : ModelData_PMITable::SavedViewIterator(read))
                for (const ModelData_PMIGraphicalElement& element :
                     ModelData_PMISavedView::GraphicalElementIterator(shown))
                    if (element == drawing)
                        line += " seen from " + std::string(shown.Name().ToUTF8());
        }
        std::sort(drawings.begin(), drawings.end());
        EXPECT_EQ(drawings,
                  (Texts{std::string("floating in no plane: flatness 1 mm") + (isShown ? " seen from top" : ""),
                         "planar in a plane: "}));
    }
}

//! A cube with PMI of each kind on one, two or three of its faces.
ModelData_Part MarkedPart(const char* name, double value, bool isDrawn)
{
    // The name serves as a datum label and the value as a size, so parts made with different
    // arguments have different meanings, and a link that strays from one to the other shows. The
    // faces are chosen so that some carry several PMI and some PMI spreads over several faces. The
    // position frame has two tolerances, of the full and of half the value.
    const std::pair<Components, std::vector<int>> marks[] = {
        {{Dimension(DimensionType::LinearDistance, value)}, {0, 1}},
        {{Dimension(DimensionType::Angle, value, {kDegrees})}, {2, 4}},
        {{Dimension(DimensionType::Thickness, value)}, {3, 4, 5}},
        {{Tolerance(ToleranceType::Flatness, value)}, {2}},
        {{Tolerance(ToleranceType::Position, value), Tolerance(ToleranceType::Position, value / 2)}, {0, 3}},
        {{ModelData_PMIDatumComponent(name)}, {5}},
        {{ModelData_PMIDatumComponent("two")}, {1, 2}},
        {{With(ModelData_PMIDatumComponent(name), {ModelData_PMIDatumTargetAttribute(1, "area")})}, {4}},
    };
    ModelData_PMITable table;
    ModelData_Part part = Cube(name);
    for (const auto& [components, faces] : marks) {
        const auto data = Data("", components, isDrawn ? Drawing(Stroke()) : ModelData_PMIGraphicalElement());
        // The same data go into the table and onto the faces, which is what lets the writer join
        // them.
        table.Add(data);
        Mark(part, data, faces);
    }
    part.AddPMI(table);
    return part;
}

TEST(PMIExport, PartsWrittenInParallelKeepTheirOwnLinks)
{
    // A cube without PMI stands between the two marked parts, so that a shift by one in the
    // bookkeeping would be noticed.
    const std::vector<ModelData_SceneGraphElement> parts = {MarkedPart("A", 1, true), Cube("Plain"),
                                                            MarkedPart("B", 2, true)};
    ModelData_Assembly kit("Kit");
    for (const ModelData_SceneGraphElement& part : parts)
        kit.AddInstance(part);

    // The links must hold both inside one file and when the parts are written to files of their
    // own.
    for (const auto mode : {Parameters::SingleFile, Parameters::ExternalParts}) {
        const auto read = Written(ModelOf({kit}), InMode(mode)).Read().Roots().at(0).As<ModelData_Assembly>();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // Instances are matched by index, so the assembly has to come back in the order in
            // which it was filled.
            const auto part = read.Instances().at(i).Reference().As<ModelData_Part>();
            EXPECT_EQ(Meanings(part), Meanings(parts[i]));
            EXPECT_EQ(FaceLinks(part), FaceLinks(parts[i].As<ModelData_Part>()));
        }
    }

    // Writing in parallel must not affect the result: the text has to equal the serial one,
    // numbering included. The comparison is a plain EXPECT_TRUE, which does not print two whole
    // files if it fails.
    const Written serial(ModelOf({kit}), [](Parameters& parameters) { parameters.Parallel() = false; });
    EXPECT_TRUE(Written(ModelOf({kit})).Text() == serial.Text());
    // A and B are marked alike and the plain cube has nothing, so the assembly has twice the
    // usages of A written alone.
    EXPECT_EQ(serial.Count("=GEOMETRIC_ITEM_SPECIFIC_USAGE("),
              2 * Written(ModelOf({parts[0]})).Count("=GEOMETRIC_ITEM_SPECIFIC_USAGE("));
    // The counts are for two marked parts: one angular location and three groups of faces in each.
    EXPECT_EQ(serial.Count("=ANGULAR_LOCATION("), 2u);
    EXPECT_EQ(serial.Count("=COMPOSITE_GROUP_SHAPE_ASPECT('multiple elements',$,"), 6u);
    EXPECT_EQ(serial.Count("=ITEM_IDENTIFIED_REPRESENTATION_USAGE("), 2u);
}

TEST(PMIExport, PMIThatIsNotDrawnKeepsItsFaces)
{
    // Without drawings there is no annotation to link a meaning to, so the association disappears
    // from the file, while the faces are linked through their aspects as before.
    const ModelData_Part part = MarkedPart("A", 1, false);
    const Written written(ModelOf({part}));
    EXPECT_EQ(written.Count("DRAUGHTING_MODEL_ITEM_ASSOCIATION"), 0u);
    EXPECT_EQ(FaceLinks(written.ReadPart()), FaceLinks(part));
}

//! For each usage of a face: the product that links it, and the number of the representation that it names.
Texts Usages(const Written& written)
{
    const auto representations = written.All<STEPSchema_AdvancedBrepShapeRepresentation>();
    Texts usages;
    for (const auto& usage : written.All<STEPSchema_GeometricItemSpecificUsage>()) {
        // Climbs from the usage to the aspect, then over the product's shape to its definition,
        // its formation and at last the product's name.
        const auto shape = STEPSchema_As<STEPSchema_ShapeAspect>(usage->definition)->of_shape;
        // The position in the list of shape representations serves as the number, so "A1" means
        // that product A links a face in the second representation. A representation that is not
        // found would give the size of the list.
        const auto holder = std::find(representations.begin(), representations.end(), usage->used_representation);
        usages.push_back(
            std::string(STEPSchema_As<STEPSchema_ProductDefinition>(shape->definition)->formation->of_product->name) +
            std::to_string(holder - representations.begin()));
    }
    return usages;
}

TEST(PMIExport, PMIOnTheFacesOfTwoPartsKeepsBoth)
{
    const ModelData_PMIData gap = Data("gap", {});
    // Who has the PMI in a table, and which usages follow. If both parts have it, each links its
    // own face. If A alone or the assembly alone has it, that product links the faces of both
    // parts, each through the representation that holds the face. If no table has it, the marks by
    // themselves write nothing.
    const std::pair<Texts, Texts> ownersAndUsages[] = {
        {{"A", "B"}, {"A0", "B1"}}, {{"A"}, {"A0", "A1"}}, {{"Kit"}, {"Kit0", "Kit1"}}, {{}, {}}};
    for (const auto& [owners, expected] : ownersAndUsages) {
        // New parts in each pass, since marks and tables stay on a part and would add up.
        const ModelData_Part parts[] = {Cube("A"), Cube("B")};
        ModelData_Assembly kit("Kit");
        for (const ModelData_Part& part : parts) {
            Mark(part, gap, {0});
            kit.AddInstance(part);
        }
        // The loop works on copies of the elements, yet the tables have to reach the model that is
        // written below, so the expected usages depend on a copy referring to the same product as
        // the original.
        for (ModelData_SceneGraphElement product : std::vector<ModelData_SceneGraphElement>{kit, parts[0], parts[1]})
            if (std::count(owners.begin(), owners.end(), std::string(product.Name().ToUTF8())))
                product.AddPMI(TableOf({gap}));
        EXPECT_EQ(Usages(Written(ModelOf({kit}))), expected);
    }
}

} // namespace
} // namespace orvek::test
