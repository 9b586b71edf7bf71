/*
 * Builds the entities that surround the geometry of a file: units, application and product
 * contexts, and the chain from a product to its representations. Both constructors make
 * UnitContext first and then share CreateApplicationContexts for the rest. CreateProductSkeleton
 * ties each new product to those shared contexts, while the static builders work only on their
 * arguments and return new entities.
 */
#include <STEPModelWG/STEPModelWG_Contexts.hpp>

#include <STEPWG/STEPWG_Helper.hpp>

namespace orvek::internal {
namespace {

using namespace STEPModelWG;
using NamedUnit = boost::intrusive_ptr<STEPSchema_NamedUnit>;

NamedUnit CreateSolidAngleUnit()
{
    return STEPWG_Helper::CreateSIUnit<STEPSchema_SolidAngleUnit>(STEPSchema_SiUnitName::STERADIAN);
}

// The length unit has to stay first: LengthUnit() and CreateGeometricContext() take the front of
// the list as the unit of length. With the plane angle in front, uncertainties would be stated in
// an angle unit.
boost::intrusive_ptr<STEPSchema_GlobalUnitAssignedContext> CreateGlobalUnitContext(const NamedUnit& length,
                                                                                   const NamedUnit& planeAngle)
{
    auto context = STEPSchema_GlobalUnitAssignedContext::Create();
    context->units = {length, planeAngle, CreateSolidAngleUnit()};
    return context;
}

} // namespace

STEPModelWG_Contexts::STEPModelWG_Contexts(Base_LengthUnit lengthUnit)
    : UnitContext(CreateGlobalUnitContext(STEPWG_Helper::CreateLengthUnit(lengthUnit), CreateSIPlaneAngleUnit()))
{
    CreateApplicationContexts();
}

// With factors of 25.4 and 0.0174533, a stored length of 2 means 50.8 mm and a stored angle of 90
// means about 1.5708 radians. Solid angles stay in steradians whatever the factors are.
STEPModelWG_Contexts::STEPModelWG_Contexts(double lengthFactor, double angleFactor)
    : UnitContext(CreateGlobalUnitContext(STEPWG_Helper::CreateConversionBasedLengthUnit("", lengthFactor),
                                          STEPWG_Helper::CreateConversionBasedAngleUnit("", angleFactor)))
{
    CreateApplicationContexts();
}

void STEPModelWG_Contexts::CreateApplicationContexts()
{
    // Comes first, since the protocol definition and both contexts below copy this pointer and
    // would otherwise hold null.
    ApplicationContext = STEPSchema_ApplicationContext::Create();
    ApplicationContext->application.assign("core data for automotive mechanical design processes");

    // The reference runs from the protocol definition to the application context and not back, so
    // holding the context does not keep this entity alive.
    ApplicationProtocolDefinition = STEPSchema_ApplicationProtocolDefinition::Create();
    ApplicationProtocolDefinition->status.assign("international standard");
    ApplicationProtocolDefinition->application_interpreted_model_schema_name.assign("automotive_design");
    ApplicationProtocolDefinition->application_protocol_year = 2000;
    ApplicationProtocolDefinition->application = ApplicationContext;

    ProductContext = STEPSchema_ProductContext::Create();
    ProductContext->frame_of_reference = ApplicationContext;
    ProductContext->discipline_type = "mechanical";

    ProductDefinitionContext = STEPSchema_ProductDefinitionContext::Create();
    ProductDefinitionContext->name = "part definition";
    ProductDefinitionContext->frame_of_reference = ApplicationContext;
    ProductDefinitionContext->life_cycle_stage = "design";

    // Carries only the dimension. Units and uncertainty join it as further parts in
    // CreateGeometricContext().
    GeometricContext = STEPSchema_GeometricRepresentationContext::Create();
    GeometricContext->coordinate_space_dimension = 3;
}

NamedUnit STEPModelWG_Contexts::LengthUnit() const
{
    return UnitContext->units.front().NamedUnit();
}

// References run from the shape definition representations through the definition shape, the
// definition and its formation to the product, and from the category to the product. Nothing in
// the skeleton points the other way, so a walk that starts at the product definition finds neither
// the category nor the representations.
STEPModelWG_ProductSkeleton
STEPModelWG_Contexts::CreateProductSkeleton(std::string_view name, std::string_view category,
                                            const STEPModelWG_ShapeRepresentations& representations) const
{
    const auto product = STEPSchema_Product::Create();
    product->id = name;
    product->name = name;
    product->frame_of_reference = {ProductContext};

    STEPModelWG_ProductSkeleton skeleton;
    skeleton.productDefinition = STEPSchema_ProductDefinition::Create();
    skeleton.productDefinition->id = "design";
    skeleton.productDefinition->formation = STEPSchema_ProductDefinitionFormation::Create();
    skeleton.productDefinition->formation->of_product = product;
    skeleton.productDefinition->frame_of_reference = ProductDefinitionContext;

    skeleton.productDefinitionShape = STEPSchema_ProductDefinitionShape::Create();
    skeleton.productDefinitionShape->definition = skeleton.productDefinition;

    for (const auto& representation : representations) {
        skeleton.shapeDefinitionRepresentations.push_back(
            CreateShapeDefinitionRepresentation(skeleton.productDefinitionShape, representation));
        // The first representation is taken whatever its kind, and later ones replace it unless
        // they are faceted. Faceted, advanced, faceted gives the advanced one; two faceted ones
        // give the first; of two that are not faceted the second wins.
        if (!skeleton.mainRepresentation || !STEPSchema_As<STEPSchema_FacetedBrepShapeRepresentation>(representation))
            skeleton.mainRepresentation = representation;
    }

    skeleton.category = STEPSchema_ProductRelatedProductCategory::Create();
    skeleton.category->name = category;
    skeleton.category->products = {product};
    return skeleton;
}

NamedUnit STEPModelWG_Contexts::CreateSIPlaneAngleUnit()
{
    return STEPWG_Helper::CreateSIPlaneAngleUnit();
}

// The uncertainty is not converted: with a length unit of 25.4 mm, 0.001 means 0.0254 mm, so a
// caller that has millimetres must divide first. The list of units must not be empty.
boost::intrusive_ptr<STEPSchema_CombinedRepresentationContext> STEPModelWG_Contexts::CreateGeometricContext(
    const boost::intrusive_ptr<STEPSchema_GeometricRepresentationContext>& geometricContext,
    const boost::intrusive_ptr<STEPSchema_GlobalUnitAssignedContext>& unitContext, double uncertainty)
{
    const auto measure =
        STEPWG_Helper::CreateMeasure<STEPSchema_UncertaintyMeasureWithUnit, STEPSchema_LengthMeasureEntity>(
            uncertainty, unitContext->units.front());
    measure->description.emplace("maximum tolerance");
    // New on each call, unlike the two parts passed in, which several contexts may share. The
    // B-rep converter later overwrites the value in the first measure of its context, and that
    // must not change the uncertainty of another context.
    const auto uncertaintyContext = STEPSchema_GlobalUncertaintyAssignedContext::Create();
    uncertaintyContext->uncertainty = {measure};

    auto context = STEPSchema_CombinedRepresentationContext::Create();
    context->parts = {geometricContext, unitContext, uncertaintyContext};
    return context;
}

boost::intrusive_ptr<STEPSchema_CombinedRepresentationContext> STEPModelWG_Contexts::CreateParametricContext()
{
    return STEPWG_Helper::CreateParametricContext();
}

boost::intrusive_ptr<STEPSchema_ShapeRepresentation>
STEPModelWG_Contexts::CreateShapeRepresentation(const boost::intrusive_ptr<STEPSchema_RepresentationContext>& context)
{
    return CreateRepresentation<STEPSchema_ShapeRepresentation>({STEPWG_Helper::DefaultAxis2Placement3d(false)},
                                                                context);
}

// Neither the shape nor the representation refers to the link, so the tie between them lasts only
// as long as the caller keeps the result.
boost::intrusive_ptr<STEPSchema_ShapeDefinitionRepresentation>
STEPModelWG_Contexts::CreateShapeDefinitionRepresentation(
    const boost::intrusive_ptr<STEPSchema_ProductDefinitionShape>& shape,
    const boost::intrusive_ptr<STEPSchema_Representation>& representation)
{
    auto link = STEPSchema_ShapeDefinitionRepresentation::Create();
    link->definition = shape;
    link->used_representation = representation;
    return link;
}

} // namespace orvek::internal
