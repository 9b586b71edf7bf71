/*
 * Checks how the graph of STEP entities is walked, released and cast. Tracer writes a walk down as
 * nested text, while LinkCounter counts chosen entities and so shows how often a walk enters them.
 * Graphs with cycles, doubling paths and very long chains show that a walk ends early where it
 * would otherwise not end, and that ordinary graphs are still walked in full. The last tests
 * compare STEPSchema_As with dynamic_cast and cover selects, the parts of combined entities and
 * the parsing of enumeration names.
 */
#include <STEPBase/STEPBase_EntityVisitor.hpp>
#include <STEPBase/STEPBase_UniqueEntityVisitor.hpp>
#include <STEPSchema/STEPSchema.hpp>
#include <STEPSchema/STEPSchema_EnumCodec.hpp>

#include <gtest/gtest.h>

namespace orvek::internal {
namespace {

//! Writes a walk down as "Class(what lies below)".
struct Tracer : STEPBase_EntityVisitor
{
    std::string trace;
    std::string_view stopAt;

    bool Enter(std::string_view name)
    {
        trace.append(name) += '(';
        // Returning false keeps the walk out of the supertypes and references of this entity.
        // VisitLeave is still called, so the brackets stay balanced.
        return name != stopAt;
    }

    // clang-format off
#define TRACE(Name)                                                                                                    \
    bool VisitEnter(const STEPSchema_##Name&) override { return Enter(#Name); }                                        \
    void VisitLeave(const STEPSchema_##Name&) override { trace += ')'; }
    // Expands to a pair of overrides for each class of the schema, so no class can pass unseen.
    STEPSCHEMA_CLASSES(TRACE)
#undef TRACE
    // clang-format on
};

std::string Trace(const STEPSchema_BaseEntity& entity, bool withSupertypes, std::string_view stopAt = {})
{
    Tracer tracer;
    tracer.stopAt = stopAt;
    entity.Accept(tracer, withSupertypes);
    return tracer.trace;
}

// The expression ++count != 0 counts and lets the walk go on in one step. Subtypes are counted
// through their supertypes, such as an EdgeCurve as an Edge, which is why CountLinks asks for
// supertypes.
struct LinkCounter : STEPBase_VoidEntityVisitor<true>
{
    std::size_t count = 0;

    bool VisitEnter(const STEPSchema_Edge&) override { return ++count != 0; }
    bool VisitEnter(const STEPSchema_MappedItem&) override { return ++count != 0; }
    bool VisitEnter(const STEPSchema_TessellatedGeometricSet&) override { return ++count != 0; }
};

std::size_t CountLinks(const STEPSchema_BaseEntity& entity)
{
    LinkCounter counter;
    entity.Accept(counter, true);
    return counter.count;
}

boost::intrusive_ptr<STEPSchema_RepresentationItem> Chain(std::size_t length,
                                                          boost::intrusive_ptr<STEPSchema_RepresentationItem> head)
{
    // Each new link points to the previous head, so the result is the link made last. With a
    // length of 0 the given head comes back unchanged.
    for (std::size_t i = 0; i < length; ++i) {
        const auto link = STEPSchema_MappedItem::Create();
        link->mapping_target = head;
        head = link;
    }
    return head;
}

TEST(Visiting, GoesThroughSupertypesAndThenReferences)
{
    const auto vertex = STEPSchema_VertexPoint::Create();
    vertex->vertex_geometry = STEPSchema_CartesianPoint::Create();
    const std::string point = "CartesianPoint(Point(GeometricRepresentationItem(RepresentationItem())))";

    // Both supertypes of a vertex point derive from RepresentationItem, a shared base. It shows up
    // under the first of them and is not visited again, so GeometricRepresentationItem() is empty
    // here. The point is a separate entity and shows its own supertypes in full.
    EXPECT_EQ(Trace(*vertex, true),
              "VertexPoint(Vertex(TopologicalRepresentationItem(RepresentationItem()))GeometricRepresentationItem()" +
                  point + ")");
    EXPECT_EQ(Trace(*vertex, false), "VertexPoint(" + point + ")");
    EXPECT_EQ(Trace(*vertex, true, "VertexPoint"), "VertexPoint()");
    // Refusing one supertype skips what lies below it, but its neighbour and the references are
    // still visited.
    EXPECT_EQ(Trace(*vertex, true, "Vertex"), "VertexPoint(Vertex()GeometricRepresentationItem()" + point + ")");
}

TEST(Visiting, ReachesIntoOptionalsListsSelectsAndTypedValues)
{
    const auto items = STEPSchema_SetRepresentationItemEntity::Create();
    // Null entries, here and in the elements below, are passed over without a trace.
    items->value = {nullptr, STEPSchema_RepresentationItem::Create()};
    const auto plane = STEPSchema_AnnotationPlane::Create();
    plane->elements = Base_Vector<STEPSchema_AnnotationPlaneElement>{items, nullptr, STEPSchema_Colour::Create()};

    EXPECT_EQ(Trace(*plane, false), "AnnotationPlane(SetRepresentationItemEntity(RepresentationItem())Colour())");
}

TEST(Visiting, ShowsThePartsOfAComplexInstanceWithoutTheirSupertypes)
{
    const auto unit = STEPSchema_CombinedNamedUnit::Create();
    unit->parts = {STEPSchema_LengthUnit::Create(), STEPSchema_SiUnit::Create()};

    // NamedUnit appears as the supertype of the combined entity. The parts do not repeat it, and
    // without supertypes it is gone.
    EXPECT_EQ(Trace(*unit, true), "CombinedNamedUnit(NamedUnit()LengthUnit()SiUnit())");
    EXPECT_EQ(Trace(*unit, false), "CombinedNamedUnit(LengthUnit()SiUnit())");
}

TEST(Visiting, FollowsEveryPathUnlessTheVisitorKeepsARecord)
{
    struct UniqueCounter : STEPBase_VoidEntityVisitor<true>, STEPBase_UniqueEntityVisitor
    {
        int count = 0;
        // RecordAsVisited gives false for an edge seen before. The count is then left alone and
        // the walk does not enter the edge again.
        bool VisitEnter(const STEPSchema_Edge& edge) override { return RecordAsVisited(edge) && ++count != 0; }
    } unique;

    const auto set = STEPSchema_ConnectedEdgeSet::Create();
    // One edge curve is put in three times, and the next line adds a different one. That makes
    // four paths to two entities.
    set->ces_edges.assign(3, STEPSchema_EdgeCurve::Create());
    set->ces_edges.push_back(STEPSchema_EdgeCurve::Create());
    set->Accept(unique, true);

    EXPECT_EQ(CountLinks(*set), 4u);
    EXPECT_EQ(unique.count, 2);
}

TEST(Visiting, EndsOnCyclesEvenWhenEachStepTakesANewVisitor)
{
    struct Delegator : STEPBase_VoidEntityVisitor<false>
    {
        // A reference, so the nested visitors all add to one total.
        int& count;
        explicit Delegator(int& total) : count(total) {}
        bool VisitEnter(const STEPSchema_MappedItem& item) override
        {
            ++count;
            // A new visitor brings no memory of the walk so far, and each step starts two more
            // walks to the same item. Whatever ends this has to be known across visitors.
            Delegator next(count);
            item.mapping_target->Accept(next, true);
            item.mapping_target->Accept(next, true);
            // The target was already visited by hand above, so the outer walk must not follow it
            // as well.
            return false;
        }
    };

    const auto item = STEPSchema_MappedItem::Create();
    item->mapping_target = item;
    int count = 0;
    Delegator delegator(count);
    item->Accept(delegator, true);

    EXPECT_EQ(CountLinks(*item), 1u);
    EXPECT_LT(count, 100);
    // The item holds a reference to itself, so its count would never reach zero without this.
    item->DropReferences();
}

TEST(Visiting, EndsWhenPathsDoubleAtEveryLevel)
{
    auto top = STEPSchema_TessellatedGeometricSet::Create();
    for (int level = 0; level < 100; ++level) {
        const auto parent = STEPSchema_TessellatedGeometricSet::Create();
        // Both children are the same entity, so the number of paths doubles per level, up to 2 to
        // the power of 100. The walk has to give up long before that.
        parent->children = {top, top};
        top = parent;
    }
    EXPECT_LT(CountLinks(*top), 1'000'000u);
}

TEST(Visiting, LosesNothingOfALargeGraphWithOrdinarySharing)
{
    constexpr std::size_t kCount = 100'000;
    const auto shared = STEPSchema_MappedItem::Create();
    const auto representation = STEPSchema_Representation::Create();
    for (std::size_t i = 0; i < kCount; ++i)
        representation->items.push_back(Chain(1, shared));

    // Each of the 100,000 links is entered once and the shared item once through each link, which
    // makes 200,000. A limit on the walk must leave room for this.
    EXPECT_EQ(CountLinks(*representation), 2 * kCount);
}

TEST(Lifetime, AVeryLongChainIsVisitedInPartAndReleasedWhole)
{
    const auto last = STEPSchema_CartesianPoint::Create();
    auto head = Chain(500'000, last);
    // The walk stops at a limited depth instead of using up the stack on half a million links.
    EXPECT_LT(CountLinks(*head), 1000u);

    head.reset();
    // The count falls to the one reference held here just when the whole chain is gone. Releasing
    // the links by nested destructors could overflow the stack.
    EXPECT_EQ(last->ReferenceCount(), 1u);
}

TEST(Lifetime, DroppingReferencesBreaksCyclesThroughEveryKindOfAttribute)
{
    const auto aspect = STEPSchema_DimensionalSizeWithDatumFeature::Create();
    aspect->applies_to = aspect;

    const auto plane = STEPSchema_AnnotationPlane::Create();
    const auto list = STEPSchema_ListRepresentationItemEntity::Create();
    list->value = {plane};
    // The plane refers to itself directly and also through the list, so there are two cycles to
    // break.
    plane->item = plane;
    plane->elements = Base_Vector<STEPSchema_AnnotationPlaneElement>{list};

    const auto curve = STEPSchema_CombinedCurve::Create();
    curve->parts = {STEPSchema_SurfaceCurve::Create()};
    // The attribute belongs to the part and not to the combined entity, so the cycle runs through
    // the part.
    STEPSchema_Partial<STEPSchema_SurfaceCurve>(curve)->curve_3d = curve;

    aspect->DropReferences();
    plane->DropReferences();
    curve->DropReferences();
    EXPECT_EQ(aspect->ReferenceCount(), 1u);
    EXPECT_EQ(list->ReferenceCount(), 1u);
    // The references of the list were not dropped, so it still holds the plane. The plane has let
    // go of the list, whose count is therefore 1.
    EXPECT_EQ(plane->ReferenceCount(), 2u) << "held here and by the list";
    EXPECT_EQ(curve->ReferenceCount(), 1u);
}

TEST(Casts, AgreeWithTheLanguageAcrossVirtualBases)
{
    const boost::intrusive_ptr<P21Schema_BaseEntity> entities[] = {
        STEPSchema_EdgeLoop::Create(),
        STEPSchema_BoundedSurfaceCurve::Create(),
        STEPSchema_IntegerRepresentationItem::Create(),
        STEPSchema_CombinedLengthMeasureWithUnit::Create(),
        STEPSchema_LengthMeasureEntity::Create(),
        STEPSchema_IdentifierEntity::Create(),
        nullptr,
    };
    for (const auto& entity : entities) {
        std::string wrong;
// Collects the names of the types for which the two casts differ. Addresses are compared, which
// matters with virtual bases, where the address of a base can differ from that of the whole
// object. The null entry must give null in both.
#define CHECK_TYPE(Type) wrong += STEPSchema_As<Type>(entity) == dynamic_cast<Type*>(entity.get()) ? "" : #Type " ";
#define CHECK_CLASS(Name) CHECK_TYPE(STEPSchema_##Name)
        STEPSCHEMA_CLASSES(CHECK_CLASS)
        CHECK_TYPE(P21Schema_CombinedEntity)
        CHECK_TYPE(P21Schema_ValueEntity<double>)
        CHECK_TYPE(P21Schema_ValueEntity<Base_String>)
#undef CHECK_CLASS
#undef CHECK_TYPE
        EXPECT_EQ(wrong, "");
    }
}

TEST(Casts, ASelectAnswersForItsMembersAndTheirSubtypesOnly)
{
    const auto point = STEPSchema_CartesianPoint::Create();
    // A point is not a member of this select itself, but it is a subtype of one. A select that
    // holds another member, or nothing, answers with an empty result.
    EXPECT_EQ(STEPSchema_StyledItemTarget(point).GeometricRepresentationItem(), point);
    EXPECT_FALSE(STEPSchema_TrimmingSelect(point).ParameterValue());
    EXPECT_TRUE(STEPSchema_TrimmingSelect(STEPSchema_ParameterValueEntity::Create()).ParameterValue());
    EXPECT_FALSE(STEPSchema_TrimmingSelect().CartesianPoint());
}

TEST(Casts, PartialFindsThePartThatHoldsTheAttributes)
{
    using WithDatums = STEPSchema_GeometricToleranceWithDatumReference;
    const auto withDatums = WithDatums::Create();
    const auto tolerance = STEPSchema_CombinedGeometricTolerance::Create();
    tolerance->parts = {STEPSchema_AngularityTolerance::Create(), withDatums};

    // The datum attributes lie on one of the parts, so that part is returned. Those of
    // GeometricTolerance lie on the combined entity itself, and a type that is not there at all
    // gives null.
    EXPECT_EQ(STEPSchema_Partial<WithDatums>(tolerance), withDatums.get());
    EXPECT_EQ(STEPSchema_Partial<STEPSchema_GeometricTolerance>(tolerance), tolerance.get());
    EXPECT_EQ(STEPSchema_Partial<STEPSchema_FlatnessTolerance>(tolerance), nullptr);
}

TEST(Enumerations, TheLongestNameThatBeginsTheTextWins)
{
    using Code = STEPSchema_TransitionCode;
    // Leading dots are skipped, even two of them, and whatever follows the name is ignored, so
    // "CONTINUOUSLY" gives CONTINUOUS. CONT_SAME_GRADIENT also begins the third text, but the
    // longer name wins. Case matters, and "CONT" is just the start of a name, so neither
    // ".continuous." nor ".CONT." matches.
    const std::pair<const char*, std::optional<Code>> cases[] = {
        {".DISCONTINUOUS.", Code::DISCONTINUOUS},
        {".CONT_SAME_GRADIENT.", Code::CONT_SAME_GRADIENT},
        {".CONT_SAME_GRADIENT_SAME_CURVATURE.", Code::CONT_SAME_GRADIENT_SAME_CURVATURE},
        {"CONTINUOUS", Code::CONTINUOUS},
        {"..CONTINUOUSLY.", Code::CONTINUOUS},
        {".continuous.", std::nullopt},
        {".CONT.", std::nullopt},
        {"..", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(STEPSchema_EnumParser<Code>::Parse(text), expected) << text;
}

} // namespace
} // namespace orvek::internal
