/*
 * Computes where a component sits in its assembly, by aligning a pair of axis placements, each
 * scaled by the length unit of its own representation. The pair comes from the occurrence's
 * representation relationship or, failing that, from a mapped item. For relationships the code
 * first decides which axes and which representation belong to the parent, as files differ in this.
 * Item positions and unit coefficients are cached by address, so the entities have to outlive the
 * caches.
 */
#include <STEPModelG/STEPModelG_Placements.hpp>

#include <STEPGGeom/STEPGGeom_Helper.hpp>
#include <STEPModelG/STEPModelG_ContextAnalyzer.hpp>
#include <STEPModelG/STEPModelG_Helper.hpp>

#include <cmath>

namespace orvek::internal {

namespace {

using Model = STEPModelG_StructuredModel;

//! The motion that lays the component's axes on the assembly's.
std::optional<gp_Trsf> Align(const STEPSchema_Axis2Placement3d& assemblyAxes, double assemblyScale,
                             const STEPSchema_Axis2Placement3d& componentAxes, double componentScale)
{
    const gp_Trsf motion =
        STEPGGeom_Helper::CreateTransformation(assemblyAxes, assemblyScale, componentAxes, componentScale);
    // One test covers all three coordinates, since a single infinite or NaN one makes the squared
    // length non-finite.
    if (!std::isfinite(motion.TranslationPart().SquareModulus()))
        return std::nullopt;
    return motion;
}

const STEPSchema_ItemDefinedTransformation*
Operator(const STEPSchema_CombinedShapeRepresentationRelationship* relationship)
{
    // The transformation operator belongs to one partial type of a complex instance, so that part
    // has to be fetched before the operator can be read.
    const auto* part = STEPSchema_Partial<STEPSchema_RepresentationRelationshipWithTransformation>(relationship);
    return part ? STEPSchema_As<STEPSchema_ItemDefinedTransformation>(part->transformation_operator) : nullptr;
}

template <typename Select>
const STEPSchema_Representation* MainRepresentation(const Model& model, const Select& product)
{
    return model.MainRepresentation(*STEPSchema_As<STEPSchema_ProductDefinition>(product));
}

} // namespace

std::optional<gp_Trsf>
STEPModelG_Placements::InstanceTransformation(const STEPModelG_StructuredModel& model,
                                              const STEPSchema_NextAssemblyUsageOccurrence& occurrence)
{
    // The mapped item is consulted only when the relationship is absent or gives no usable motion.
    // Without either, the caller gets no transformation rather than an identity.
    if (const auto transformation = RelationshipTransformation(model, occurrence))
        return transformation;
    const auto& item = Model::Find(model.myInstanceMappedItems, occurrence);
    return item ? MappedItemTransformation(model, *item) : std::nullopt;
}

std::optional<gp_Trsf> STEPModelG_Placements::MappedItemTransformation(const STEPModelG_StructuredModel& model,
                                                                       const STEPSchema_MappedItem& item)
{
    const auto* origin = item.mapping_source ? STEPSchema_As<Axis>(item.mapping_source->mapping_origin) : nullptr;
    const auto* target = STEPSchema_As<Axis>(item.mapping_target);
    if (!origin || !target)
        return std::nullopt;

    // The target lies in the representation that holds the mapped item, the origin in the one that
    // is mapped, and the two may use different length units. Swapping the coefficients would
    // misplace every component whose unit differs from its assembly's.
    return Align(*target, LengthCoefficient(Model::Find(model.myMappedItemHolders, item).get()), *origin,
                 LengthCoefficient(STEPModelG_Helper::MappedRepresentation(item).get()));
}

std::optional<gp_Trsf>
STEPModelG_Placements::RelationshipTransformation(const STEPModelG_StructuredModel& model,
                                                  const STEPSchema_NextAssemblyUsageOccurrence& occurrence)
{
    const auto* relationship = Model::Find(model.myInstancePlacements, occurrence).get();
    const auto* transformation = relationship ? Operator(relationship) : nullptr;
    if (!transformation)
        return std::nullopt;

    const auto* first = STEPSchema_As<Axis>(transformation->transform_item_1);
    const auto* second = STEPSchema_As<Axis>(transformation->transform_item_2);
    const auto* parent = MainRepresentation(model, occurrence.relating_product_definition);
    if (!first || !second || !parent)
        return std::nullopt;

    // The standard names the component first, but exporters exchange the representations, the axes or both.
    const auto* parentSide = STEPSchema_As<STEPSchema_Representation>(relationship->rep_2);
    const auto* childSide = STEPSchema_As<STEPSchema_Representation>(relationship->rep_1);
    // The parent is expected as rep_2 with the second axes. If rep_1 is the parent's main
    // representation, the sides are swapped and the first axes are presumed to be the parent's
    // too.
    bool isParentFirst = childSide == parent;
    if (isParentFirst)
        std::swap(parentSide, childSide);

    const auto* child = MainRepresentation(model, occurrence.related_product_definition);
    const Axis* heldByParent = FirstHeld(parent, first, second);
    const Axis* heldByChild = FirstHeld(child, first, second);
    // The item lists overrule that presumption if they name different axes for parent and child.
    // Say rep_1 is the parent, yet it lists only the second axes and the child only the first:
    // isParentFirst goes back to false while the sides stay swapped, so only the axes are
    // exchanged. If either list has neither placement, or both lead to the same one, they prove
    // nothing and the order of the representations stands.
    if (heldByParent && heldByChild && heldByParent != heldByChild)
        isParentFirst = heldByParent == first;

    return Align(isParentFirst ? *first : *second, LengthCoefficient(parentSide), isParentFirst ? *second : *first,
                 LengthCoefficient(childSide));
}

//! Which of two axis placements comes first among a representation's items; null when neither is there.
const STEPSchema_Axis2Placement3d* STEPModelG_Placements::FirstHeld(const STEPSchema_Representation* representation,
                                                                    const Axis* one, const Axis* another)
{
    if (!representation)
        return nullptr;

    // The items are scanned once per representation. One without axis placements keeps an empty
    // map, so it is not scanned again either.
    const auto [entry, isNew] = myPositions.try_emplace(representation);
    auto& positions = entry->second;
    for (std::size_t i = 0; isNew && i < representation->items.size(); ++i) {
        // A placement listed twice keeps its first position, because emplace does not replace an
        // entry.
        if (const auto* axes = STEPSchema_As<Axis>(representation->items[i]))
            positions.emplace(axes, i);
    }

    const auto ofOne = positions.find(one);
    const auto ofAnother = positions.find(another);
    if (ofAnother == positions.end())
        return ofOne == positions.end() ? nullptr : one;
    // With one at position 4 and another at 2, the result is another, as it is when one is not
    // listed at all.
    return ofOne != positions.end() && ofOne->second < ofAnother->second ? one : another;
}

double STEPModelG_Placements::LengthCoefficient(const STEPSchema_Representation* representation)
{
    if (!representation)
        return 1.0;

    // The unit belongs to the context, so representations that share a context share one computed
    // coefficient.
    const auto [entry, isNew] = myCoefficients.try_emplace(representation->context_of_items.get());
    if (isNew)
        entry->second = STEPModelG_ContextAnalyzer::LengthCoefficient(representation->context_of_items);
    return entry->second;
}

} // namespace orvek::internal
