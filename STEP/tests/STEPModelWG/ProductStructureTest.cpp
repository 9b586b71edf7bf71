/*
 * Sends small product trees through the STEP writer and checks the result in two ways: by reading
 * the file back, and by looking for records in its text. Written does the writing and parsing when
 * it is constructed, so a test starts from a finished file. Occurrences flattens a model that was
 * read into lines of path, volume and centre, which makes whole trees comparable as lists of text.
 * The later tests turn to the names and contents of external files, to the state a STEP_Writer
 * keeps between calls, and to the contexts around a product.
 */
#include "SampleParts.hpp"

#include <ModelData/ModelData_PropertyTable.hpp>
#include <STEPBase/STEPBase_FileNames.hpp>
#include <STEPModelWG/STEPModelWG_Contexts.hpp>

#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GProp_GProps.hxx>
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <numbers>
#include <sstream>

namespace orvek::test {
namespace {

using namespace internal;
using Parameters = STEP_WriterParameters;

// Tests that must hold however the product tree is split into files loop over these modes.
constexpr Parameters::ExternalReferencesModeType kModes[] = {Parameters::SingleFile, Parameters::ExternalParts,
                                                             Parameters::ExternalPartsAndAssemblies};

// Walks the tree depth first and adds one line per part occurrence, so a part used three times
// gives three lines. The path grows on the way down: "車 'x'" becomes "車 'x'/front:" and then "車
// 'x'/front:Ось". The loop also runs for parts and counts on a product that is no assembly having
// no instances. The product place * instance applies the inner placement first; swapped, the parts
// under a turned assembly would land elsewhere.
void AddOccurrences(const ModelData_SceneGraphElement& product, const std::string& above, const gp_Trsf& place,
                    Texts& lines)
{
    const std::string path = above + product.Name().ToUTF8().Data();
    for (const ModelData_Instance& instance : product.As<ModelData_Assembly>().Instances())
        AddOccurrences(instance.Reference(), path + "/" + instance.Name().ToUTF8().Data() + ":",
                       place * instance.Transformation(), lines);

    if (const auto part = product.As<ModelData_Part>(); !part.IsNull()) {
        GProp_GProps mass;
        BRepGProp::VolumeProperties(part.BRepRepresentation().Get().ToOCC(), mass);
        // The shape is measured where it was modelled and just its centre is moved by the
        // placement. A scale in a placement would therefore shift the centre but leave the volume
        // as it was.
        lines.push_back(path + " " + Numbers({mass.Mass()}) + " at " +
                        Numbers(mass.CentreOfMass().Transformed(place).XYZ()));
    }
}

//! Each occurrence of a part, as its path of "instance:product" names, its volume and its centre.
Texts Occurrences(const ModelData_Model& model)
{
    Texts lines;
    // The walk begins at the identity placement, and the order of the lines follows the order of
    // roots and instances, which the tests compare as well.
    for (const ModelData_SceneGraphElement& root : model.Roots())
        AddOccurrences(root, "", {}, lines);
    return lines;
}

// Gives each instance the same name "i", so expected paths read like "Kit/i:Bag/i:Pin". The order
// of the products becomes the order of the instances.
ModelData_Assembly AssemblyOf(const Base_UTF16String& name, const std::vector<ModelData_SceneGraphElement>& products)
{
    ModelData_Assembly assembly(name);
    for (const ModelData_SceneGraphElement& product : products)
        assembly.AddInstance(product, "i");
    return assembly;
}

//! A cart with two axles of two wheels each, a spare wheel and a box.
ModelData_Model Cart()
{
    // The wheel is made once and used by the axle and as the spare; the axle is used twice. That
    // makes four products and six instances, but five occurrences of the wheel and one of the box.
    const ModelData_Part wheel = Cube("Rad é", 2);
    ModelData_Assembly axle("Ось");
    axle.AddInstance(wheel, "left");
    axle.AddInstance(wheel, Translation(0, 20), "right");

    gp_Trsf quarterTurn;
    quarterTurn.SetRotation(gp::OZ(), std::numbers::pi / 2);
    ModelData_Assembly cart("車 'x'");
    cart.AddInstance(axle, Translation(5), "front");
    // The turn is applied before the shift. The left wheel's centre (1, 1, 1) turns to (-1, 1, 1)
    // and moves to (99, 1, 8); the right one goes from (1, 21, 1) over (-21, 1, 1) to (79, 1, 8).
    // In the other order both would end up somewhere else.
    cart.AddInstance(axle, Translation(100, 0, 7) * quarterTurn, "rear");
    cart.AddInstance(wheel, Translation(0, 0, 50), "spare 🛞");
    // An instance without a name has to stay nameless after reading, which shows as "/:Box" in the
    // expected path.
    cart.AddInstance(Cube("Box"), "");
    return ModelOf({cart});
}

TEST(ProductStructure, SurvivesEverySchemaModeAndUnit)
{
    // Lengths are in millimetres whatever unit the file uses. A wheel of size 2 has the volume 8
    // and the centre (1, 1, 1), so in front, 5 along x, it lies at 6 1 1.
    const Texts expected = {"車 'x'/front:Ось/left:Rad é 8 at 6 1 1", "車 'x'/front:Ось/right:Rad é 8 at 6 21 1",
                            "車 'x'/rear:Ось/left:Rad é 8 at 99 1 8", "車 'x'/rear:Ось/right:Rad é 8 at 79 1 8",
                            "車 'x'/spare 🛞:Rad é 8 at 1 1 51",  "車 'x'/:Box 1000 at 5 5 5"};
    // Two schemas, three modes and three units make 18 round trips. Numbers rounds to five
    // decimals, which absorbs the small errors of converting to inches or metres and back.
    for (const auto schema : {Parameters::AP214, Parameters::AP242})
        for (const auto mode : kModes)
            for (const auto unit : {Base_LengthUnit::Millimeters, Base_LengthUnit::Inches, Base_LengthUnit::Meters}) {
                const Written written(Cart(), [&](Parameters& parameters) {
                    parameters.SchemaVersion() = schema;
                    parameters.ExternalReferencesMode() = mode;
                    parameters.LengthUnit() = unit;
                });
                EXPECT_EQ(Occurrences(written.Read()), expected) << schema << mode << static_cast<int>(unit);
                EXPECT_TRUE(written.writer.Info().ExportErrors().empty());
            }
}

TEST(ProductStructure, InstancesMoveTheComponentsOriginIntoTheAssembly)
{
    const Written written(Cart(), InUnit(Base_LengthUnit::Centimeters));
    // The equals sign and the bracket keep longer names such as PRODUCT_DEFINITION out of the
    // count. Cart, axle, wheel and box are four products, two of them with a solid and two of them
    // assemblies, however often they are used.
    EXPECT_EQ(written.Count("=PRODUCT("), 4u);
    EXPECT_EQ(written.Count("=MANIFOLD_SOLID_BREP("), 2u);
    EXPECT_EQ(written.Count("=PRODUCT_RELATED_PRODUCT_CATEGORY('assembly',$,"), 2u);
    EXPECT_EQ(written.Count("=NEXT_ASSEMBLY_USAGE_OCCURRENCE('instance_1','front','front',"), 1u);
    // No schema is set above, so this checks what the writer uses by default.
    EXPECT_EQ(written.Count("APPLICATION_PROTOCOL_DEFINITION('international standard','automotive_design',2000,"), 1u);
    EXPECT_EQ(written.Count("DOCUMENT_FILE"), 0u);

    // Tells whether a placement is listed among the items of a representation. The comparison is
    // by pointer, so an equal placement that is a separate entity does not count.
    const auto holds = [](const auto& representation, const auto& item) {
        const auto& items = representation.Representation()->items;
        return std::find(items.begin(), items.end(), item) != items.end();
    };
    Texts places;
    for (const auto& use : written.All<STEPSchema_ContextDependentShapeRepresentation>()) {
        const auto& relation = use->representation_relation;
        // The relation can be a complex instance whose attributes are spread over several parts.
        // STEPSchema_Partial finds the part that has the transformation operator.
        const auto move = STEPSchema_Partial<STEPSchema_RepresentationRelationshipWithTransformation>(relation)
                              ->transformation_operator.ItemDefinedTransformation();
        EXPECT_TRUE(holds(relation->rep_1, move->transform_item_1));
        EXPECT_TRUE(holds(relation->rep_2, move->transform_item_2));
        // The second item is where the component's origin lands in the assembly, so its location
        // must equal the shift given to the instance, here in centimetres.
        const auto& at = STEPSchema_As<STEPSchema_Placement>(move->transform_item_2)->location->coordinates;
        places.push_back(Numbers({at.begin(), at.end()}));
    }
    // One place per usage, not per occurrence: 5 mm for the front axle gives 0.5, then come the
    // two wheels within the axle, the rear axle at 10 0 0.7, the spare and the box. The wheels of
    // the axle are not repeated for the rear.
    EXPECT_EQ(places, (Texts{"0.5 0 0", "0 0 0", "0 2 0", "10 0 0.7", "0 0 5", "0 0 0"}));
}

TEST(ProductStructure, RootsThatStepCannotStateAreWrappedInAnAssembly)
{
    const ModelData_Part pin = Cube("Pin");
    // A root that is an instance has a placement of its own, which needs an assembly to be placed
    // in.
    ModelData_Instance loose(pin, "loose");
    loose.SetTransformation(Translation(30));
    const ModelData_Assembly kit = AssemblyOf("Kit", {AssemblyOf("Bag", {pin})});

    const std::string inKit = "Kit/i:Bag/i:Pin 1000 at 5 5 5";
    const std::string alone = "Pin/Pin:Pin 1000 at 5 5 5";
    for (const auto mode : kModes) {
        const auto roundTrip = [mode](const std::vector<ModelData_SceneGraphElement>& roots) {
            return Occurrences(Written(ModelOf(roots), InMode(mode)).Read());
        };
        // The wrapping assembly takes the name of the instance, hence "loose" twice. The shift of
        // 30 survives: the centre 5 becomes 35.
        EXPECT_EQ(roundTrip({loose}), Texts{"loose/loose:Pin 1000 at 35 5 5"});
        // The pin is also used inside the kit, so nothing would mark it as a root if it were
        // written plainly. An assembly named after it is put around it, and the order of the roots
        // is kept both ways.
        EXPECT_EQ(roundTrip({pin, kit}), (Texts{alone, inKit}));
        EXPECT_EQ(roundTrip({kit, pin}), (Texts{inKit, alone}));
    }
}

TEST(ProductStructure, AnInstanceSharedByTwoAssembliesStaysInBoth)
{
    ModelData_Assembly first("A");
    ModelData_Assembly second("B");
    // AddInstance returns the instance it made, and that same instance goes into the second
    // assembly. It must be written once for each assembly, with the shift of 10 in both, so the
    // centre is at 15.
    second.AddInstance(first.AddInstance(Cube("Pin"), Translation(10), "shared"));
    // An instance that refers to no product leaves no occurrence and does not make the transfer
    // fail.
    second.AddInstance(ModelData_Instance(ModelData_SceneGraphElement(), "of nothing"));

    EXPECT_EQ(Occurrences(Written(ModelOf({first, second})).Read()),
              (Texts{"A/shared:Pin 1000 at 15 5 5", "B/shared:Pin 1000 at 15 5 5"}));
}

TEST(ProductStructure, AFilterLeavesOutEveryOccurrence)
{
    struct Without : ModelData_SceneGraphElementFilter
    {
        explicit Without(const char* excluded) : name(excluded) {}
        // Returning false leaves an element out, here each one with the excluded name.
        bool operator()(const ModelData_SceneGraphElement& element) const override { return element.Name() != name; }
        Base_UTF16String name;
    };

    // Of the six usages in the cart, the two wheels of the axle and the spare go. The front axle,
    // the rear axle and the box remain.
    EXPECT_EQ(Written(Cart(), {}, "out.stp", Without("Rad é")).Count("=NEXT_ASSEMBLY_USAGE_OCCURRENCE("), 3u);
    // Without the axle its wheels disappear too, as nothing else leads to them there. The spare
    // wheel and the box are left.
    EXPECT_EQ(Occurrences(Written(Cart(), {}, "out.stp", Without("Ось")).Read()).size(), 2u);
    // When the filter removes the product of a root instance, no wrapping assembly may remain
    // either. Written throws if the transfer fails, so this also shows that a result without
    // products counts as success.
    EXPECT_EQ(Written(ModelOf({ModelData_Instance(Cube("Pin"))}), {}, "out.stp", Without("Pin")).Count("=PRODUCT("),
              0u);
}

TEST(ProductStructure, AMirrorOrAScaleIsReported)
{
    gp_Trsf mirror;
    // Mirroring at a plane turns a right-handed system into a left-handed one, which no placement
    // of axes can express.
    mirror.SetMirror(gp::XOY());
    gp_Trsf scale;
    scale.SetScale(gp::Origin(), 2);
    gp_Trsf halfTurn;
    // Mirroring at an axis is a rotation by 180 degrees in spite of the method's name. It is a
    // proper placement, so "turned" must not be reported.
    halfTurn.SetMirror(gp::OX());

    const ModelData_Part pin = Cube("Pin");
    ModelData_Assembly assembly("Kit");
    assembly.AddInstance(pin, mirror, "mirrored");
    assembly.AddInstance(pin, halfTurn, "turned");
    assembly.AddInstance(pin, scale, "scaled");

    Texts reported;
    for (const Base_ExportError& error : Written(ModelOf({assembly})).writer.Info().ExportErrors())
        reported.emplace_back(error.context.ToUTF8());
    EXPECT_EQ(reported, (Texts{"mirrored", "scaled"}));
}

TEST(ProductStructure, WhatAnInstanceCannotCarryIsReported)
{
    const ModelData_Layer layer("Top");
    ModelData_PropertyTable properties;
    properties.Add("mass", 2.5);

    const ModelData_Part pin = Cube("Pin");
    ModelData_Assembly assembly("Kit");
    // The returned instance still refers to the one in the assembly, so what is set on it
    // afterwards reaches the writer.
    ModelData_Instance painted = assembly.AddInstance(pin, "painted");
    painted.SetAppearance(ModelData_Appearance(ModelData_Color(1, 0, 0)));
    painted.AddToLayer(layer);
    painted.AddProperties(properties);
    assembly.AddInstance(pin, "layered").AddToLayer(layer);
    // This instance has no name, so the report falls back to the name of its product, "Pin".
    assembly.AddInstance(pin).AddProperties(properties);
    assembly.AddInstance(pin, "plain");

    Texts reported;
    for (const Base_ExportError& error : Written(ModelOf({assembly})).writer.Info().ExportErrors())
        reported.push_back(std::string(error.context.ToUTF8()) + ": " + error.description.ToUTF8().Data());
    // One message per instance names everything that was lost, and "plain" has nothing to lose.
    // The order is that of the instances.
    EXPECT_EQ(reported, (Texts{"painted: The colour, layers and properties of an instance cannot be written",
                               "layered: The layers of an instance cannot be written",
                               "Pin: The properties of an instance cannot be written"}));
}

TEST(ProductStructure, NumbersThatAreNotFiniteAreLeftOutAndReported)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    ModelData_PropertyTable properties;
    // The bad values cover different property types: a number, a point, a float and a box. In the
    // point and the box a single bad coordinate is enough to drop the whole property. The finite
    // "mass" is the control that must survive.
    properties.Add(ModelData_PropertyTable::VolumePropertyName(), kInfinity);
    properties.Add(ModelData_PropertyTable::CentroidPropertyName(), ModelData_Point(0, kNaN, 0));
    properties.Add("grip", ModelData_Point(-kInfinity, 0, 0));
    properties.Add("ratio", static_cast<float>(kNaN));
    properties.Add("room", ModelData_Box({0, 0, 0}, {1, 1, kInfinity}));
    properties.Add("mass", 2.5);
    ModelData_Part pin = Cube("Pin");
    pin.AddProperties(properties);
    ModelData_Assembly assembly("Kit");
    // Just the placement is dropped here, not the instance.
    assembly.AddInstance(pin, Translation(kNaN), "lost");
    assembly.AddInstance(pin, Translation(0, 20), "kept");

    for (const auto mode : kModes) {
        SCOPED_TRACE(mode);
        const Written written(ModelOf({assembly}), InMode(mode));
        Texts reported;
        for (const Base_ExportError& error : written.writer.Info().ExportErrors())
            reported.push_back(std::string(error.context.ToUTF8()) + ": " + error.description.ToUTF8().Data());
        // Sorting makes the check independent of the order in which the writer reports. Capitals
        // sort before small letters, so the Validation properties precede "grip", and "Pin"
        // precedes "lost".
        std::sort(reported.begin(), reported.end());
        EXPECT_EQ(reported, (Texts{"Pin: The property Validation.Centroid holds NaN and is left out",
                                   "Pin: The property Validation.Volume holds infinity and is left out",
                                   "Pin: The property grip holds -infinity and is left out",
                                   "Pin: The property ratio holds NaN and is left out",
                                   "Pin: The property room holds infinity and is left out",
                                   "lost: The placement of an instance holds NaN and is left out"}));

        const ModelData_Model read = written.Read();
        // "lost" falls back to the origin of the assembly and its centre is at 5 5 5, while "kept"
        // still has its shift of 20 along y.
        EXPECT_EQ(Occurrences(read), (Texts{"Kit/lost:Pin 1000 at 5 5 5", "Kit/kept:Pin 1000 at 5 25 5"}));
        // These are the properties of the part, reached through the first instance, which is
        // "lost". Both instances refer to the same part.
        const auto& kept = read.Roots().at(0).As<ModelData_Assembly>().Instances().at(0).Reference().Properties();
        // Stops the test on a wrong size, because the next line takes the first entry.
        ASSERT_EQ(kept.Entries().size(), 1u);
        EXPECT_EQ(kept.Entries()[0].name, "mass");
    }
}

TEST(ProductStructure, NestingHasNoLimit)
{
    // Deep enough that a writer or parser using one or more stack frames per level risks running
    // out of stack.
    constexpr std::size_t kDepth = 20000;
    ModelData_SceneGraphElement product = Cube("Pin");
    for (std::size_t level = 0; level < kDepth; ++level)
        product = AssemblyOf("Level", {product});
    // Each level adds one usage. The text is counted here instead of calling Occurrences, which
    // itself calls itself once per level.
    EXPECT_EQ(Written(ModelOf({product})).Count("=NEXT_ASSEMBLY_USAGE_OCCURRENCE("), kDepth);
}

TEST(ExternalFiles, EachFileThatUsesAProductHoldsItsStubOnce)
{
    const Written parts(Cart(), InMode(Parameters::ExternalParts));
    // The cart and the axle stay in out.stp in this mode, and the two parts move to files of their
    // own.
    EXPECT_EQ(parts.folder.Files(), (Texts{"Box.stp", "Rad é.stp", "out.stp"}));
    // One stub for the wheel and one for the box, although the wheel is used in two assemblies.
    EXPECT_EQ(parts.Count("=DOCUMENT_FILE("), 2u);
    EXPECT_EQ(parts.Count("=DOCUMENT_FILE('Box.stp','',$,#"), 1u);
    EXPECT_EQ(parts.Count("=APPLIED_EXTERNAL_IDENTIFICATION_ASSIGNMENT('Box.stp',"), 1u);
    // The geometry lies in the part files alone. Without the equals sign the search would also
    // find the solid inside a complex instance.
    EXPECT_EQ(parts.Count("MANIFOLD_SOLID_BREP"), 0u);
    EXPECT_EQ(parts.Count("=APPLICATION_PROTOCOL_DEFINITION(", "Box.stp"), 1u);

    const Written all(Cart(), InMode(Parameters::ExternalPartsAndAssemblies));
    // Now the axle gets a file as well, but the cart is the root and stays in the main file. The
    // names are listed by their UTF-8 bytes, which puts the Cyrillic one last.
    EXPECT_EQ(all.folder.Files(), (Texts{"Box.stp", "Rad é.stp", "out.stp", "Ось.stp"}));
    // The main file refers to the wheel, the box and the axle, and the two formats together
    // account for these three stubs.
    EXPECT_EQ(all.Count("('data format','STEP AP214')"), 2u);
    EXPECT_EQ(all.Count("('data format','STEP AP214 CC06')"), 1u);
    // The axle uses the wheel twice but needs a single stub for it.
    EXPECT_EQ(all.Count("=DOCUMENT_FILE(", "Ось.stp"), 1u);

    // A lone part is the root, so there is nothing to move out of the main file.
    EXPECT_EQ(Written(ModelOf({Cube("Pin")}), InMode(Parameters::ExternalParts)).folder.Files(), Texts{"out.stp"});
}

TEST(ExternalFiles, AStubHasTheRecordsThatOtherSystemsLookFor)
{
    const Written written(ModelOf({AssemblyOf("Kit", {Cube("Pin")})}), InMode(Parameters::ExternalParts));
    for (const char* record :
         {"=IDENTIFICATION_ROLE('external document id and location',$)", "=EXTERNAL_SOURCE(IDENTIFIER(''))",
          "=PROPERTY_DEFINITION('document property',$,#", "=REPRESENTATION('document format',(#",
          "=REPRESENTATION_CONTEXT('','document parameters')"})
        EXPECT_EQ(written.Count(record), 1u) << record;
}

TEST(ExternalFiles, EveryFileGetsItsOwnNameAndTheReferencesFollow)
{
    ModelData_Assembly root("Kit");
    double size = 0;
    // The growing size gives each part a different volume, 1, 8, 27 and so on, so a reference to
    // the wrong file would show up after reading.
    for (const char* name : {"X", "x", "X_2", "OUT", "../up", ""})
        root.AddInstance(Cube(name, ++size), *name ? "i" : "");
    root.AddInstance(Cube("", ++size), "by instance");
    root.AddInstance(AssemblyOf("", {Cube("inner", ++size)}), "inner");

    Written written(ModelOf({root}), InMode(Parameters::ExternalPartsAndAssemblies));
    // Names that differ just in case count as equal: "x" becomes x_2, which in turn forces "X_2"
    // to X_2_2, and "OUT" gives way to the main file. A product without a name takes that of its
    // instance, and if this is empty too it becomes unnamed_part.
    EXPECT_EQ(written.folder.Files(), (Texts{"OUT_2.stp", "X.stp", "X_2_2.stp", "_.._up.stp", "by instance.stp",
                                             "inner.stp", "inner_2.stp", "out.stp", "unnamed_part.stp", "x_2.stp"}));
    // The split files must read back as the same tree that default options give.
    EXPECT_EQ(Occurrences(written.Read()), Occurrences(Written(ModelOf({root})).Read()));

    const TemporaryFolder other;
    // The same transfer is written again under another name. File names are chosen anew for each
    // write: "inner" is now taken by the main file, while "OUT" is free again.
    ASSERT_TRUE(written.writer.WriteFile(other / "inner.stp"));
    EXPECT_EQ(other.Files().size(), 10u);
    EXPECT_NE(other.Read("inner.stp").find("DOCUMENT_FILE('OUT.stp'"), std::string::npos);
}

TEST(ExternalFiles, NamesAreSafe)
{
    // The cases share one STEPBase_FileNames and depend on their order, since a name given out
    // earlier is taken for later ones. Separators, control characters and signs such as ? become
    // underscores. An underscore goes in front of a leading dot and of names that Windows reserves
    // for devices, such as NUL and COM1, even with an ending.
    const struct
    {
        Base_UTF16String name;
        Base_UTF16String expected;
    } cases[] = {
        {"a\\b:c?", "a_b_c_.stp"},
        {std::string("cut\0off\n", 8), "cut_off_.stp"},
        {"..", "_...stp"},
        {"../../evil", "_.._.._evil.stp"},
        {".hidden", "_.hidden.stp"},
        {"nul.txt", "_nul.txt.stp"},
        {"COM1", "_COM1.stp"},
        {"Ärger Ж", "Ärger Ж.stp"},
        {"äRGER ж", "äRGER ж_2.stp"},
    };
    STEPBase_FileNames names;
    // The last case gets "_2" because its name equals the one before it when case is ignored, also
    // beyond ASCII.
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(names.Make(name), expected);

    const Base_UTF16String longest(std::u16string(60, u'車'));
    // 120 characters are cut to 60, which are 180 bytes in UTF-8. The next name is cut to the same
    // 60, so it needs a number, which is added after the cut.
    EXPECT_EQ(names.Make(longest + longest), longest + ".stp");
    EXPECT_EQ(names.Make(longest + "more"), longest + "_2.stp");
}

// Where a backslash separates folders, it cannot be part of a file's name.
#ifndef _WIN32
TEST(ExternalFiles, TheFilesLieWhereTheReferencesPoint)
{
    const Written written(ModelOf({AssemblyOf("Kit", {Cube("Bolt")})}), InMode(Parameters::ExternalParts),
                          "a\\root.stp");
    // The backslash is an ordinary character of the file name here. The part must lie beside the
    // main file and not in a folder "a".
    EXPECT_EQ(written.folder.Files(), (Texts{"Bolt.stp", "a\\root.stp"}));
    EXPECT_EQ(written.Count("=DOCUMENT_FILE('Bolt.stp',"), 1u);
    EXPECT_EQ(Occurrences(written.Read()), (Texts{"Kit/i:Bolt 1000 at 5 5 5"}));
}
#endif

TEST(Writer, StopsAtTheFirstFileThatFails)
{
    STEP_Writer writer;
    writer.Parameters().ExternalReferencesMode() = Parameters::ExternalParts;
    ASSERT_TRUE(writer.Transfer(ModelOf({AssemblyOf("Kit", {Cube("A"), Cube("B"), Cube("C")})})));

    const TemporaryFolder folder;
    // Creates a folder called B.stp, so a file of that name cannot be opened.
    folder.Write("B.stp/obstacle", "");
    EXPECT_FALSE(writer.WriteFile(folder / "out.stp"));
    EXPECT_FALSE(writer.Info().FailureReason().IsEmpty());
    // C.stp is missing because writing ended at B, while the files written before it are left in
    // place.
    EXPECT_EQ(folder.Files(), (Texts{"A.stp", "B.stp/obstacle", "out.stp"}));
}

TEST(Writer, KeepsTheLastTransferThatSucceeded)
{
    STEP_Writer writer;
    std::ostringstream stream;
    // There is nothing to write before the first successful transfer.
    EXPECT_FALSE(writer.WriteFile(stream));
    ASSERT_TRUE(writer.Transfer(ModelOf({Cube("Kept")})));
    // A model without roots is refused, and the transfer of "Kept" must survive this.
    EXPECT_FALSE(writer.Transfer(ModelData_Model()));

    // The observer first hears from within the only part.
    writer.ProgressStatus().SetObserver([&writer](double) { writer.ProgressStatus().Cancel(); });
    EXPECT_FALSE(writer.Transfer(ModelOf({Cube("Cancelled")})));
    // The cancelled state lasts beyond the transfer and stops writing too, until Resume is called.
    EXPECT_FALSE(writer.WriteFile(stream));

    EXPECT_EQ(writer.Info().FailureReason(), "Cancelled");

    // The observer has to go first, or it would cancel again at the next progress.
    writer.ProgressStatus().SetObserver({});
    writer.ProgressStatus().Resume();
    ASSERT_TRUE(writer.WriteFile(stream));
    EXPECT_EQ(writer.Info().FailureReason(), "");
    // Neither the empty nor the cancelled transfer replaced the one that succeeded.
    EXPECT_NE(stream.str().find("PRODUCT('Kept','Kept',$,"), std::string::npos);

    stream.setstate(std::ios::failbit);
    EXPECT_FALSE(writer.WriteFile(stream));
}

TEST(Writer, GivesTheSameBytesSerialOrParallel)
{
    const ModelData_Layer layer("All");
    ModelData_Assembly root("Kit");
    // 24 parts of one name but different sizes: in the mode with external parts their numbered
    // file names would change if the order of the work leaked into the result.
    for (int i = 0; i < 24; ++i) {
        ModelData_Part part = Cube("Same", 1 + i);
        ModelData_BRepRepresentation brep = part.BRepRepresentation();
        // The added boxes start at x = 30, beyond the largest cube of size 24, so the six bodies
        // of a part stay apart.
        for (int body = 1; body < 6; ++body)
            brep.AddToLayer(brep.Add(BRepPrimAPI_MakeBox(gp_Pnt(30 * body, 0, 0), 1, 1, 1).Shape()), layer);
        part.SetAppearance(ModelData_Appearance(ModelData_Color(0.1f, 0.2f, 0.3f)));
        root.AddInstance(part, Translation(i));
    }

    for (const auto mode : {Parameters::SingleFile, Parameters::ExternalParts}) {
        const Written parallel(ModelOf({root}), InMode(mode));
        const Written serial(ModelOf({root}), [mode](Parameters& parameters) {
            parameters.ExternalReferencesMode() = mode;
            parameters.Parallel() = false;
        });
        ASSERT_EQ(parallel.folder.Files(), serial.folder.Files());
        // Text begins at the data section, so the header with its time stamp is not compared.
        // Comparing inside EXPECT_TRUE prints the file name on failure instead of two whole files.
        for (const std::string& file : serial.folder.Files())
            EXPECT_TRUE(parallel.Text(file) == serial.Text(file)) << file;
    }
}

TEST(Contexts, FrameEveryProduct)
{
    const Written written(ModelOf({Cube("Pin")}));
    for (const char* record :
         {"=APPLICATION_CONTEXT('core data for automotive mechanical design processes')", ",'mechanical')",
          "=PRODUCT_DEFINITION_CONTEXT('part definition',#", "=PRODUCT_DEFINITION('design',$,#",
          ",'','maximum tolerance')", "=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.))",
          "=(NAMED_UNIT(*)SI_UNIT($,.STERADIAN.)SOLID_ANGLE_UNIT())"})
        EXPECT_EQ(written.Count(record), 1u) << record;

    EXPECT_EQ(Records(STEPModelWG_Contexts::CreateParametricContext()),
              "#1=(GEOMETRIC_REPRESENTATION_CONTEXT(2)PARAMETRIC_REPRESENTATION_CONTEXT()"
              "REPRESENTATION_CONTEXT('2D SPACE',''));");
}

TEST(Contexts, TheMainRepresentationIsExactWherePossible)
{
    const STEPModelWG_Contexts contexts(Base_LengthUnit::Millimeters);
    const auto mesh = STEPSchema_FacetedBrepShapeRepresentation::Create();
    const auto otherMesh = STEPSchema_FacetedBrepShapeRepresentation::Create();
    const auto exact = STEPSchema_AdvancedBrepShapeRepresentation::Create();
    // The exact shape wins although a mesh stands before it. With meshes alone, the first one is
    // taken.
    EXPECT_EQ(contexts.CreateProductSkeleton("", "part", {mesh, exact, otherMesh}).mainRepresentation, exact);
    EXPECT_EQ(contexts.CreateProductSkeleton("", "part", {mesh, otherMesh}).mainRepresentation, mesh);
}

} // namespace
} // namespace orvek::test
