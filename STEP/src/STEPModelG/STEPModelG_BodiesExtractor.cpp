/*
 * Picks which representations of a shape to convert and sorts their items into lists by kind.
 * Extract tries the alternative kinds of representation in order of priority until a B-rep body
 * turns up, then adds the kinds that are taken in any case. A visitor does the sorting by the type
 * of the item, not of its representation, so any list can gain from any pass.
 */
#include <STEPModelG/STEPModelG_BodiesExtractor.hpp>

#include <STEP/STEP_ReaderParametersImpl.hpp>
#include <STEPBase/STEPBase_EntityVisitor.hpp>
#include <STEPBase/STEPBase_UniqueEntityVisitor.hpp>
#include <STEPModelG/STEPModelG_Helper.hpp>

#include <algorithm>
#include <array>

namespace orvek::internal {

namespace {

using Class = STEPSchema_ClassId;
using Preference = STEP_ReaderParameters::BRepRepresentationType;

// One collector serves all passes of an Extract call, so its record of visited items spans the
// representations. An item listed in two of them is added once, with the representation that was
// collected first.
class BodiesCollector final : public STEPBase_VoidEntityVisitor<true>, private STEPBase_UniqueEntityVisitor
{
public:
    explicit BodiesCollector(STEPModelG_BodiesExtractor& lists) : myLists(lists) {}

    void Collect(const STEPSchema_Representation& representation)
    {
        myRepresentation = &representation;
        for (const auto& item : representation.items) {
            if (item && !STEPSchema_As<STEPSchema_Placement>(item))
                item->Accept(*this, true);
        }
    }

    using STEPBase_VoidEntityVisitor<true>::VisitEnter;

    bool VisitEnter(const STEPSchema_MappedItem&) override { return false; }

    bool VisitEnter(const STEPSchema_ManifoldSolidBrep& item) override { return AddBRep(item); }
    bool VisitEnter(const STEPSchema_BrepWithVoids& item) override { return AddBRep(item); }
    bool VisitEnter(const STEPSchema_ShellBasedSurfaceModel& item) override { return AddBRep(item); }
    bool VisitEnter(const STEPSchema_FaceBasedSurfaceModel& item) override { return AddBRep(item); }
    bool VisitEnter(const STEPSchema_EdgeBasedWireframeModel& item) override { return AddBRep(item); }

    // The STEP schema makes a faceted B-rep a kind of manifold solid, but here it has its own
    // list. It therefore does not end the search for B-rep bodies in Extract.
    bool VisitEnter(const STEPSchema_FacetedBrep& item) override { return Add(item, myLists.FacetedBodies); }
    bool VisitEnter(const STEPSchema_GeometricSet& item) override { return Add(item, myLists.GeometricSets); }

    bool VisitEnter(const STEPSchema_TessellatedSolid& item) override { return AddTessellated(item); }
    bool VisitEnter(const STEPSchema_TessellatedShell& item) override { return AddTessellated(item); }
    bool VisitEnter(const STEPSchema_TessellatedWire& item) override { return AddTessellated(item); }
    bool VisitEnter(const STEPSchema_TessellatedGeometricSet& item) override { return AddTessellated(item); }

    bool VisitEnter(const STEPSchema_TessellatedStructuredItem& item) override { return AddLoose(item); }
    bool VisitEnter(const STEPSchema_TessellatedSurfaceSet& item) override { return AddLoose(item); }
    bool VisitEnter(const STEPSchema_TessellatedCurveSet& item) override { return AddLoose(item); }
    bool VisitEnter(const STEPSchema_TessellatedPointSet& item) override { return AddLoose(item); }

private:
    using Item = STEPSchema_RepresentationItem;

    bool AddBRep(const Item& item) { return Add(item, myLists.BRepBodies); }
    bool AddTessellated(const Item& item) { return Add(item, myLists.TessellatedBodies); }
    bool AddLoose(const Item& item) { return Add(item, myLists.LooseTessellatedItems); }

    // The result is false for new and known items alike, so the visit does not go on into a body.
    // The faces of a tessellated solid thus do not end up among the loose items.
    bool Add(const Item& item, STEPModelG_Bodies& list)
    {
        if (RecordAsVisited(item))
            list.push_back({STEPSchema_Cast<Item>(item), myRepresentation});
        return false;
    }

    STEPModelG_BodiesExtractor& myLists;
    const STEPSchema_Representation* myRepresentation = nullptr;
};

//! The kinds of representation that are converted whatever the preference, in this order.
constexpr std::array kAlwaysTaken = {Class::FacetedBrepShapeRepresentation,
                                     Class::GeometricallyBoundedSurfaceShapeRepresentation,
                                     Class::TessellatedShapeRepresentation};

//! The kinds that are alternatives, the best first. Any other kind comes last.
constexpr std::array kAlternatives = {Class::AdvancedBrepShapeRepresentation, Class::ManifoldSurfaceShapeRepresentation,
                                      Class::NonManifoldSurfaceShapeRepresentation,
                                      Class::EdgeBasedWireframeShapeRepresentation,
                                      Class::GeometricallyBoundedWireframeShapeRepresentation};

Class PreferredClass(Preference preference)
{
    switch (preference) {
    case Preference::ManifoldSurface:
        return Class::ManifoldSurfaceShapeRepresentation;
    case Preference::NonManifoldSurface:
        return Class::NonManifoldSurfaceShapeRepresentation;
    case Preference::EdgeBasedWireframe:
        return Class::EdgeBasedWireframeShapeRepresentation;
    default:
        return Class::AdvancedBrepShapeRepresentation;
    }
}

//! 0 comes first. With `All` every kind has that priority.
std::size_t Priority(Class kind, Preference preference)
{
    if (preference == Preference::All || kind == PreferredClass(preference))
        return 0;
    // With ManifoldSurface preferred, that kind has priority 0, AdvancedBrep 1, NonManifoldSurface
    // 3, EdgeBasedWireframe 4 and GeometricallyBoundedWireframe 5. A kind that is not in the array
    // gets 6, and 2 stays unused.
    return 1 + std::size_t(std::find(kAlternatives.begin(), kAlternatives.end(), kind) - kAlternatives.begin());
}

} // namespace

// Faceted B-reps and B-reps with voids are covered by the manifold solid, their supertype in the
// STEP schema.
bool STEPModelG_BodiesExtractor::IsBody(const STEPSchema_RepresentationItem* item)
{
    return STEPModelG_Helper::IsAnyOf<STEPSchema_ManifoldSolidBrep, STEPSchema_ShellBasedSurfaceModel,
                                      STEPSchema_FaceBasedSurfaceModel, STEPSchema_EdgeBasedWireframeModel,
                                      STEPSchema_GeometricSet, STEPSchema_TessellatedSolid, STEPSchema_TessellatedShell,
                                      STEPSchema_TessellatedWire, STEPSchema_TessellatedGeometricSet>(item);
}

void STEPModelG_BodiesExtractor::Extract(const STEPModelG_ProductShapeRepresentation& shape,
                                         const STEP_ReaderParametersImpl& parameters)
{
    BodiesCollector collector(*this);
    const auto collectWhere = [&](const auto& isWanted) {
        for (const auto& representation : shape.myRepresentations) {
            if (isWanted(representation->ClassId()))
                collector.Collect(*representation);
        }
    };

    // The list is tested between priorities, so all representations of the winning kind are
    // collected. A pass that finds only geometric sets keeps them and the search goes on. Bodies
    // already in BRepBodies before the call stop the search at once.
    for (std::size_t priority = 0; priority <= kAlternatives.size() + 1 && BRepBodies.empty(); ++priority) {
        collectWhere([&](Class kind) {
            return std::find(kAlwaysTaken.begin(), kAlwaysTaken.end(), kind) == kAlwaysTaken.end() &&
                   Priority(kind, parameters.PreferredBRepRepresentationType) == priority;
        });
    }
    // Must follow the search: a manifold solid in a tessellated representation also goes to
    // BRepBodies and, if collected first, would keep the loop above from running.
    for (const Class taken : kAlwaysTaken)
        collectWhere([&](Class kind) { return kind == taken; });
}

} // namespace orvek::internal
