/*
 * Turns the components of one piece of semantic PMI after another into STEP entities and collects
 * the roots in myEntities. ConvertPMISemanticElement first stores the name and shapes of the
 * current PMI in members; the datum, tolerance and dimension paths read them from there, so
 * nothing may be converted before they are set. The helpers push usages and relationships as they
 * make them, and the main entity of a component follows. Where there is an annotation, a link to
 * it is pushed in place of that entity.
 */
#include <STEPModelWG/STEPModelWG_PMISemanticConverter.hpp>

#include <Base/Base_Logger.hpp>
#include <STEPBase/STEPBase_PMINames.hpp>
#include <STEPModelWG/STEPModelWG_PMIDimensionValues.hpp>
#include <STEPModelWG/STEPModelWG_PMIToleranceConverter.hpp>

#include <string>

namespace orvek::internal {
namespace {

using namespace STEPModelWG;
using Converter = STEPModelWG_PMISemanticConverter;
using Tolerance = boost::intrusive_ptr<STEPSchema_GeometricTolerance>;

constexpr std::string_view kUndefined = "undefined";

//! Chains the rows of a composite tolerance frame.
void RelateTolerances(const std::vector<Tolerance>& rows, STEPModelWG_Entities& entities)
{
    // Starting at 1 pairs each row with the one before it: rows A, B and C give the relationships
    // A-B and B-C, while no row or a single one gives none.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto relationship = STEPSchema_GeometricToleranceRelationship::Create();
        relationship->name = "composite";
        relationship->relating_geometric_tolerance = rows[i - 1];
        relationship->related_geometric_tolerance = rows[i];
        entities.push_back(relationship);
    }
}

} // namespace

void Converter::ConvertPMISemanticElement(const ModelData_PMIData& data,
                                          const boost::intrusive_ptr<STEPSchema_RepresentationItem>& annotation,
                                          STEPModelWG_PMIShapeItems shapes)
{
    myName = data.Name().ToUTF8();
    myShapes = std::move(shapes);

    std::vector<Tolerance> tolerances;
    for (const auto& component : ModelData_PMISemanticElement::ComponentIterator(data.SemanticElement())) {
        Entity entity = ConvertComponent(component);
        // A component that gives null is logged and skipped, so the rest of the element is still
        // converted.
        if (!entity) {
            ORVEK_LOG(Warning, "Semantic pmi element from data " + myName + " was not created");
            continue;
        }
        // The tolerance is remembered before the link below can replace the entity, because the
        // chain must relate the tolerances themselves and not their links.
        if (const auto tolerance = STEPSchema_Cast<STEPSchema_GeometricTolerance>(entity))
            tolerances.push_back(tolerance);
        if (annotation) {
            const auto link =
                CreateUsage<STEPSchema_DraughtingModelItemAssociation>(entity, myDraughtingModel, annotation);
            link->name.assign("PMI representation to presentation link");
            entity = link;
        }
        myEntities.push_back(entity);
    }
    RelateTolerances(tolerances, myEntities);
}

Converter::Entity Converter::ConvertComponent(const ModelData_PMISemanticElementComponent& component)
{
    if (const auto datum = component.As<ModelData_PMIDatumComponent>(); !datum.IsNull())
        return ConvertDatum(datum);
    if (const auto tolerance = component.As<ModelData_PMIGeometricToleranceComponent>(); !tolerance.IsNull())
        return ConvertTolerance(tolerance);
    // Whatever is neither a datum nor a tolerance ends up here, and ConvertDimension answers an
    // undefined type with null.
    return ConvertDimension(component.As<ModelData_PMIDimensionComponent>());
}

Converter::Entity Converter::ConvertDatum(const ModelData_PMIDatumComponent& component)
{
    // A datum with a target becomes a placed target feature and any other a plain datum feature.
    // From here on both are treated alike.
    Aspect feature = ConvertDatumTarget(component);
    if (!feature)
        feature = CreateShapeAspect<STEPSchema_DatumFeature>(myContext.product, true);
    feature->name = myName;
    // The datum comes from the shared context, so two components labelled A, and the tolerances
    // that refer to A, all meet in one entity.
    Relate(feature, myContext.FindOrCreateDatum(component.Label()));
    LinkFeatureToItems(feature);
    return feature;
}

Converter::Aspect Converter::ConvertDatumTarget(const ModelData_PMIDatumComponent& component) const
{
    const auto target = AttributeAnalyzer(component).First<ModelData_PMIDatumTargetAttribute>();
    if (target.IsNull())
        return nullptr;

    const auto feature = CreateShapeAspect<STEPSchema_PlacedDatumTargetFeature>(myContext.product, false);
    feature->target_id = std::to_string(target.Index());
    feature->description = target.Description().ToUTF8();
    return feature;
}

Converter::Entity Converter::ConvertTolerance(const ModelData_PMIGeometricToleranceComponent& component)
{
    const Tolerance tolerance = STEPModelWG_PMIToleranceConverter(component, myContext).ConvertToleranceAttributes();
    // Leaving before anything is pushed keeps a tolerance of an unsupported type from leaving a
    // zone or an aspect behind.
    if (!tolerance)
        return nullptr;

    if (const auto form = component.ToleranceZoneForm(); form != STEPBase_PMINames::ZoneForm::Undefined) {
        const auto zone = CreateShapeAspect<STEPSchema_ToleranceZone>(myContext.product, false);
        // The zone refers to the tolerance and not the other way round, so it has to be pushed as
        // a root of its own.
        zone->defining_tolerance = {tolerance};
        zone->form = STEPSchema_ToleranceZoneForm::Create();
        zone->form->name = NameOf(STEPBase_PMINames::kZoneForms, form, kUndefined);
        myEntities.push_back(zone);
    }
    tolerance->name = myName;
    tolerance->toleranced_shape_aspect = CreateTolerancedShapeAspect();
    return tolerance;
}

template <class T>
Converter::Entity Converter::CreateSize(std::string_view name)
{
    const auto size = T::Create();
    size->name = name;
    size->applies_to = CreateTolerancedShapeAspect();
    return size;
}

// Only of two shapes is it known which lies at which end.
template <class T>
Converter::Entity Converter::CreateLocation(std::string_view name)
{
    // With two shapes the relating end gets the first and the related end the second, so their
    // order matters. With one or three shapes both ends are bare aspects, and no item usage ties
    // them to geometry.
    const auto createEnd = [this](std::size_t end) {
        return myShapes.size() == 2 ? CreateAspectOf(myShapes[end]) : CreateShapeAspect(myContext.product, true);
    };

    const auto location = T::Create();
    location->name = name;
    location->relating_shape_aspect = createEnd(0);
    location->related_shape_aspect = createEnd(1);
    return location;
}

Converter::Entity Converter::CreateDimension(DimensionType type)
{
    const std::string_view name = NameOf(STEPBase_PMINames::kDimensionTypes, type, kUndefined);
    // For an angle the number of shapes decides before IsLocation is asked: two shapes give a
    // location between them, and one or three give a size.
    if (type == DimensionType::Angle)
        return myShapes.size() == 2 ? CreateLocation<STEPSchema_AngularLocation>(name)
                                    : CreateSize<STEPSchema_AngularSize>(name);
    return STEPBase_PMINames::IsLocation(type) ? CreateLocation<STEPSchema_DimensionalLocation>(name)
                                               : CreateSize<STEPSchema_DimensionalSize>(name);
}

Converter::Entity Converter::ConvertDimension(const ModelData_PMIDimensionComponent& component)
{
    if (component.TypeOfDimension() == DimensionType::Undefined)
        return nullptr;

    Entity dimension = CreateDimension(component.TypeOfDimension());
    const STEPModelWG_PMIDimensionValues values(component, myContext.product);
    const auto characteristic = STEPSchema_DimensionalCharacteristicRepresentation::Create();
    // The characteristic joins the dimension to the representation of its values and is pushed as
    // a root, while the dimension itself is returned so that the caller can link it to the
    // annotation.
    characteristic->dimension = dimension;
    characteristic->representation = CreateRepresentation<STEPSchema_ShapeDimensionRepresentation>(
        values.ConvertItems(), myContext.product.representationContext);
    Append(myEntities, values.ConvertPlusMinus(dimension));
    myEntities.push_back(characteristic);
    return dimension;
}

// Gives one aspect that stands for all shapes of the current PMI. Without shapes it is a bare
// aspect, and one shape needs no group. Three shapes give a group, three aspects, and for each of
// these an item usage and a relationship to the group.
Converter::Aspect Converter::CreateTolerancedShapeAspect()
{
    if (myShapes.empty())
        return CreateShapeAspect(myContext.product, true);
    if (myShapes.size() == 1)
        return CreateAspectOf(myShapes.front());

    const auto group = CreateShapeAspect<STEPSchema_CompositeGroupShapeAspect>(myContext.product, true);
    group->name.assign("multiple elements");
    for (const STEPModelWG_PMIShapeItem& shape : myShapes)
        Relate(group, CreateAspectOf(shape));
    return group;
}

Converter::Aspect Converter::CreateAspectOf(const STEPModelWG_PMIShapeItem& shape)
{
    Aspect aspect = CreateShapeAspect(myContext.product, true);
    // The usage points to the aspect, which knows nothing of it, so without this push the tie to
    // the shape would be lost.
    myEntities.push_back(CreateItemUsage(aspect, shape));
    return aspect;
}

// A usage names one representation, so a feature gets one for each part that it touches.
void Converter::LinkFeatureToItems(const Aspect& feature)
{
    // Only neighbours with the same representation are joined, so one usage for each part depends
    // on the shapes of a part lying side by side. Items of the parts P, P, Q give a set of two for
    // P and a single usage for Q.
    for (auto shape = myShapes.begin(); shape != myShapes.end();) {
        const STEPModelWG_PMIShapeItem& first = *shape;
        const auto set = STEPSchema_SetRepresentationItemEntity::Create();
        // The first shape always matches itself, so each round takes at least one shape and the
        // outer loop ends.
        for (; shape != myShapes.end() && shape->representation == first.representation; ++shape)
            set->value.push_back(shape->item);

        // A lone item is named directly, and the set that was built for it is dropped.
        if (set->value.size() == 1)
            myEntities.push_back(CreateItemUsage(feature, first));
        else
            myEntities.push_back(
                CreateUsage<STEPSchema_ItemIdentifiedRepresentationUsage>(feature, first.representation, set));
    }
}

void Converter::Relate(const Aspect& relating, const Aspect& related)
{
    const auto relationship = STEPSchema_ShapeAspectRelationship::Create();
    relationship->relating_shape_aspect = relating;
    relationship->related_shape_aspect = related;
    myEntities.push_back(relationship);
}

} // namespace orvek::internal
