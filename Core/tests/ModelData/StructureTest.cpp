/*
 * Builds small scene graphs and compares them as text, once as the nested walk of a visitor and
 * once as the list of parts a writer would get. Both take a filter, so one table of cases covers
 * the two. Further tests stress depth and sharing, drive the builder through its enter and leave
 * calls, which must be paired, and check joined tables and refused changes.
 */
#include <ModelData/ModelData_PMITable.hpp>
#include <ModelData/ModelData_PropertyTable.hpp>
#include <ModelG/ModelG_ModelBuilder.hpp>
#include <ModelG/ModelG_WriterHelper.hpp>

#include <gtest/gtest.h>

#include <sstream>

using namespace orvek;
using namespace orvek::internal;

namespace {

// Lets through every element but those with the given name, whether part, instance or assembly.
struct Without : ModelData_SceneGraphElementFilter
{
    explicit Without(const char* name) : name(name) {}
    bool operator()(const ModelData_SceneGraphElement& element) const override { return element.Name() != name; }

    Base_UTF16String name;
};

//! Assemblies as name{...}, instances as name(...), parts by name.
std::string Outline(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter = {})
{
    struct Printer : ModelData_Model::ElementVisitor
    {
        void operator()(const ModelData_Part& part) override { text << part.Name(); }
        // The stream converts to true as long as it has not failed, which tells the walk to go on
        // into the children.
        bool VisitEnter(const ModelData_Instance& instance) override { return bool(text << instance.Name() << '('); }
        bool VisitEnter(const ModelData_Assembly& assembly) override { return bool(text << assembly.Name() << '{'); }
        void VisitLeave(const ModelData_Instance&) override { text << ')'; }
        void VisitLeave(const ModelData_Assembly&) override { text << '}'; }

        std::ostringstream text;
    } printer;
    model.Accept(printer, filter);
    return printer.text.str();
}

// A part used many times appears once, with a single path.
std::string PartPaths(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter = {})
{
    ModelG_WriterHelper::PartList parts;
    ModelG_WriterHelper::AccumulateParts(model, filter, parts);
    std::ostringstream text;
    for (const auto& entry : parts)
        text << entry.second << ';';
    return text.str();
}

TEST(Structure, WalksAndListsWhatTheFilterLeaves)
{
    const ModelData_Part bolt("Bolt");
    ModelData_Assembly sub("Sub");
    sub.AddInstance(bolt, "a");
    // A part without a name is listed under the name of its instance, hence "Top/Sub/b".
    sub.AddInstance(ModelData_Part(""), "b");
    ModelData_Assembly top("Top");
    top.AddInstance(sub, "c");
    top.AddInstance(bolt, "d");
    top.AddInstance(sub, "e");
    // An instance of a null element stays in the outline as "f()" but adds no part. An instance
    // whose product is filtered out disappears instead.
    top.AddInstance(ModelData_SceneGraphElement(), "f");
    ModelData_Model model;
    model.AddRoot(top);

    // Paths name products, not instances, and a part takes the first path the filter leaves.
    // Without "c", Bolt is first met through "d", which gives "Top/Bolt", while the unnamed part
    // is still found through "e".
    const struct
    {
        const char* excluded;
        const char* outline;
        const char* paths;
    } cases[] = {
        {"nothing", "Top{c(Sub{a(Bolt)b()})d(Bolt)e(Sub{a(Bolt)b()})f()}", "Top/Sub/Bolt;Top/Sub/b;"},
        {"Bolt", "Top{c(Sub{b()})e(Sub{b()})f()}", "Top/Sub/b;"},
        {"Sub", "Top{d(Bolt)f()}", "Top/Bolt;"},
        {"c", "Top{d(Bolt)e(Sub{a(Bolt)b()})f()}", "Top/Bolt;Top/Sub/b;"},
        {"Top", "", ""},
    };
    for (const auto& [excluded, outline, paths] : cases) {
        EXPECT_EQ(Outline(model, Without(excluded)), outline);
        EXPECT_EQ(PartPaths(model, Without(excluded)), paths);
    }
}

TEST(Structure, CopesWithAnyDepthAndWithSharingAtEveryLevel)
{
    ModelData_Model model;
    std::weak_ptr<const void> leaf;
    {
        ModelData_SceneGraphElement below = ModelData_Part("Leaf");
        leaf = below.Impl();
        // Two instances of the level below double the paths each time, to 2^100000 in all, so a
        // listing that followed every path would never end. The depth would also overflow the
        // stack if listing or destruction recursed.
        for (int level = 0; level < 100'000; ++level) {
            ModelData_Assembly assembly("A");
            assembly.AddInstance(below);
            assembly.AddInstance(below);
            below = assembly;
        }
        // After this block the model alone keeps the chain alive, which the check on the weak
        // pointer relies on.
        model.AddRoot(below);
    }

    EXPECT_TRUE(PartPaths(model).ends_with("A/A/Leaf;"));
    model = ModelData_Model();
    EXPECT_TRUE(leaf.expired());
}

TEST(Structure, BuilderKeepsEveryProductEnteredBelowOneInstance)
{
    ModelData_Model model;
    ModelG_ModelBuilder builder(model);
    const ModelData_Assembly top = builder.CreateAssembly("Top");
    builder.VisitEnter(top);
    // One instance refers to one product, so the three parts entered below it are gathered in an
    // assembly that takes the instance's name, "link".
    builder.VisitEnterInstance(builder.CreateInstance("link"));
    for (const char* name : {"X", "Y", "Z"}) {
        builder.VisitEnter(builder.CreatePart(name));
        // The instance and its gathering assembly do not show in the path.
        EXPECT_EQ(builder.CurrentPath(), Base_UTF16String("Top/") + name);
        builder.VisitLeave();
    }
    builder.VisitLeaveInstance();
    builder.VisitLeave();
    // Entering the finished assembly again must add neither a second root nor more content.
    builder.VisitEnter(top);
    builder.VisitLeave();

    EXPECT_EQ(Outline(model), "Top{link(link{X(X)Y(Y)Z(Z)})}");
}

TEST(Structure, JoinsTablesWithoutChangingThem)
{
    ModelData_Part part("Part");
    ModelData_PropertyTable tables[3];
    ModelData_PMITable pmi[3];
    for (int i = 0; i < 3; ++i) {
        tables[i].Add("n", i);
        part.AddProperties(tables[i]);
        ModelData_PMIData data;
        data.SetSemanticElement(ModelData_PMISemanticElement());
        pmi[i].Add(data);
        part.AddPMI(pmi[i]);
    }
    // Joining the part's own table to itself must not double it: the count stays at 3.
    part.AddProperties(part.Properties());

    ASSERT_EQ(part.Properties().Entries().size(), 3u);
    EXPECT_EQ(std::get<int>(part.Properties().Entries()[2].value), 2);
    // The first table given to the part must not collect the later ones, so joining has to work on
    // a table of the part's own.
    EXPECT_EQ(tables[0].Entries().size(), 1u);
    EXPECT_EQ(part.PMI().NumberOfPMIData(), 3u);
    EXPECT_EQ(pmi[0].NumberOfPMIData(), 1u);
}

TEST(Structure, RefusesChangesThatWouldBeLostOrMalformed)
{
    // A default part has no data that could hold the name.
    EXPECT_THROW(ModelData_Part().SetName("x"), std::logic_error);
    // Held as a general element, the instance passes the compiler, so only a check at run time can
    // refuse an instance of an instance.
    const ModelData_SceneGraphElement instance = ModelData_Instance(ModelData_Part("Part"));
    EXPECT_THROW(ModelData_Assembly("Top").AddInstance(instance, "x"), std::invalid_argument);
}

} // namespace
