/*
 * Builds the product entities for parts and assemblies and the placed occurrences for instances.
 * MapParts converts the geometry of the parts, registers their PMI items in one shared context,
 * and only then creates the products, whose PMI may refer to any of those items. Assemblies go
 * through the same CreateProduct but bring no geometry, and they rely on MapParts having filled
 * the PMI context before. Instances become a usage occurrence tied to a transformation. Losses
 * found here are recorded in the shared info object, and the conversion goes on.
 */
#include <STEPModelWG/STEPModelWG_ProductStructureConverter.hpp>

#include <Algo/Algo_Transform.hpp>
#include <Base/Base_Parallel.hpp>
#include <Base/Base_ProgressScope.hpp>
#include <STEPModelWG/STEPModelWG_ExternalReference.hpp>
#include <STEPModelWG/STEPModelWG_PMITableConverter.hpp>
#include <STEPModelWG/STEPModelWG_PartConverter.hpp>
#include <STEPModelWG/STEPModelWG_PropertyTableConverter.hpp>

#include <gp_Ax2.hxx>

#include <array>
#include <cmath>
#include <string>

namespace orvek::internal {
namespace {

using namespace STEPModelWG;
using Converter = STEPModelWG_ProductStructureConverter;

// Largest distance of a scale factor from 1 that goes unreported. A mirror has the factor -1, is
// off by 2 and so is reported.
constexpr double kScaleTolerance = 1e-9;

//! The name by which an export error points at an instance.
const Base_UTF16String& NameOf(const ModelData_Instance& instance)
{
    // Falls back to the name of the referenced element for an unnamed instance.
    return instance.Name().IsEmpty() ? instance.Reference().Name() : instance.Name();
}

//! An occurrence in STEP has no appearance, layers, properties or PMI of its own, and the reader reads none.
void ReportLostAttributes(const ModelData_Instance& instance, Base_RWInfo& info)
{
    std::vector<std::string> lost;
    if (!instance.Appearance().IsNull())
        lost.emplace_back("colour");
    if (ModelData_Instance::LayerIterator(instance).HasNext())
        lost.emplace_back("layers");
    if (!instance.Properties().IsNull())
        lost.emplace_back("properties");
    if (!instance.PMI().IsNull())
        lost.emplace_back("PMI");
    if (lost.empty())
        return;

    std::string list = lost.front();
    // Puts " and " before the last entry and a comma before the others: "colour, layers and PMI",
    // or "colour and PMI" for two.
    for (std::size_t i = 1; i < lost.size(); ++i)
        list += (i + 1 == lost.size() ? " and " : ", ") + lost[i];
    info.Add(Base_ExportError{{}, "The " + list + " of an instance cannot be written", NameOf(instance)});
}

Base_UTF16String LastSegment(const Base_UTF16String& path)
{
    // Without a slash rfind returns npos, and adding 1 wraps it to 0, so the whole path is kept.
    // "car/wheel" gives "wheel", and a path that ends in a slash gives an empty name.
    return path.Units().substr(path.Units().rfind(u'/') + 1);
}

bool GetsOwnFile(bool isPart, STEP_WriterParameters::ExternalReferencesModeType mode)
{
    // A part gets its own file in every mode but SingleFile, an assembly only when assemblies are
    // external too.
    return isPart ? mode != STEP_WriterParameters::SingleFile
                  : mode == STEP_WriterParameters::ExternalPartsAndAssemblies;
}

//! Moves the default placement of a component onto a placement in its assembly.
auto CreatePlacedRelationship(const boost::intrusive_ptr<STEPSchema_Axis2Placement3d>& placement)
{
    // Serves as both items when there is no placement, which makes the transformation an identity.
    const auto origin = STEPWG_Helper::DefaultAxis2Placement3d(false);
    const auto transformation = STEPSchema_ItemDefinedTransformation::Create();
    transformation->transform_item_1 = origin;
    transformation->transform_item_2 = placement ? placement : origin;

    const auto placed = STEPSchema_RepresentationRelationshipWithTransformation::Create();
    placed->transformation_operator = transformation;
    auto relationship = STEPSchema_CombinedShapeRepresentationRelationship::Create();
    relationship->parts = {placed};
    return relationship;
}

} // namespace

// The members depend on their order of declaration: myContexts reads the length unit from
// myParameters, as the argument has been moved from by then, and myUnits is taken from myContexts.
Converter::STEPModelWG_ProductStructureConverter(std::shared_ptr<const STEP_WriterParametersImpl> parameters,
                                                 std::shared_ptr<Base_RWInfo> info, const Base_ProgressStatus& status)
    : myParameters(std::move(parameters)), myInfo(std::move(info)), myStatus(status),
      myContexts(myParameters->LengthUnit), myUnits(myContexts.LengthUnit())
{
}

// Two parallel passes with a serial step between them. Tasks write only to their own slot of a
// presized vector, so the vectors need no lock, and the shared maps are filled outside the
// parallel loops.
bool Converter::MapParts(const ModelG_WriterHelper::PartList& parts)
{
    Base_ProgressScope progress(myStatus);
    progress.SetRange(0, static_cast<double>(parts.size()));
    std::vector<ProductShape> shapes(parts.size());
    Base_ParallelFor(myParameters->Parallel, parts.size(), [&](std::size_t i) {
        const Base_ProgressScope step(progress, 1);
        if (!WasCanceled())
            shapes[i] = MapPart(parts[i].first, parts[i].second, step.Status());
    });
    // Parts skipped after a cancellation leave empty shapes behind, which must not reach the PMI
    // context.
    if (WasCanceled())
        return false;

    // PMI may mark the faces of another part, so all shapes are written before any of it.
    for (std::size_t i = 0; i < parts.size(); ++i)
        myPMIContext.AddPart(parts[i].first, shapes[i].skeleton.mainRepresentation, shapes[i].pmiItems);

    std::vector<Product> products(parts.size());
    Base_ParallelFor(myParameters->Parallel, parts.size(), [&](std::size_t i) {
        if (!WasCanceled())
            products[i] = CreateProduct(parts[i].first, shapes[i], LastSegment(parts[i].second));
    });
    // After a cancellation in the second pass some of these products are null, so the results are
    // usable only if true is returned. For a part listed twice, emplace keeps the first result.
    for (std::size_t i = 0; i < parts.size(); ++i)
        myPartResults.emplace(parts[i].first, std::move(products[i]));
    return !WasCanceled();
}

Converter::ProductShape Converter::MapPart(const ModelData_Part& part, const Base_UTF16String& path,
                                           const Base_ProgressStatus& status) const
{
    // A context of its own for each part keeps styles, layers and PMI items of parts converted at
    // the same time apart. The path becomes the name that export errors show.
    const auto context = Base_MakeShared<STEPModelWG_PartConverterContext>(
        myContexts.GeometricContext, myContexts.UnitContext, path, myParameters, myInfo);
    STEPModelWG_PartConverter converter(part, context, status);
    converter.Convert();

    ProductShape shape;
    shape.skeleton = myContexts.CreateProductSkeleton(part.Name().ToUTF8(), "part", converter.Representations);
    shape.context = context->RepresentationContext;
    Append(shape.entities, converter.Presentation);
    // Filled by Convert, like the two lists above; MapParts hands these groups to the PMI context.
    shape.pmiItems = context->ShapeItems.Groups();
    return shape;
}

Converter::Product Converter::Map(const ModelData_Assembly& assembly, const Base_UTF16String& defaultName) const
{
    // Joins the geometric and unit contexts that parts use too, but states no uncertainty here.
    const auto context = STEPSchema_CombinedRepresentationContext::Create();
    context->parts = {myContexts.GeometricContext, myContexts.UnitContext};

    ProductShape shape;
    shape.skeleton = myContexts.CreateProductSkeleton(assembly.Name().ToUTF8(), "assembly",
                                                      {STEPModelWG_Contexts::CreateShapeRepresentation(context)});
    shape.context = context;
    return CreateProduct(assembly, shape, defaultName);
}

Converter::Product Converter::CreateProduct(const ModelData_SceneGraphElement& element, const ProductShape& shape,
                                            const Base_UTF16String& defaultName) const
{
    // Made once and used twice: the product and its stub list the same entities.
    const STEPModelWG_Entities description = DescribeProduct(element, shape);
    auto result = Base_MakeShared<STEPModelWG_ProductConversionResult>();
    result->ProductDefinition = shape.skeleton.productDefinition;
    result->ShapeRepresentation = shape.skeleton.mainRepresentation;
    result->Entities = shape.skeleton.shapeDefinitionRepresentations;
    Append(result->Entities, description);
    Append(result->Entities, shape.entities);

    const bool isPart = element.TypeId() == ModelData_Part::GetTypeId();
    if (GetsOwnFile(isPart, myParameters->ExternalReferencesMode)) {
        // An unnamed part falls back to the last segment of its path, as passed in by MapParts.
        result->ExternalReference = Base_MakeShared<STEPModelWG_ExternalReference>(
            shape.skeleton, isPart, shape.context, element.Name().IsEmpty() ? defaultName : element.Name());
        // The stub gets the category, properties and PMI, but not the styles and layers in
        // shape.entities.
        Append(result->ExternalReference->Stub.Entities, description);
    }
    return result;
}

// The category, the properties and the PMI, which a stub repeats.
STEPModelWG_Entities Converter::DescribeProduct(const ModelData_SceneGraphElement& element,
                                                const ProductShape& shape) const
{
    // Holds references to the arguments and to members, so it must not outlive this call. The
    // values follow the order of the struct's fields.
    const STEPModelWG_ProductContext product{element,       shape.skeleton, shape.context, myUnits,
                                             *myParameters, myStatus,       *myInfo};
    STEPModelWG_Entities entities = {shape.skeleton.category};
    Append(entities, STEPModelWG_PropertyTableConverter::Convert(element.Properties(), product));
    if (!myParameters->WritePMI)
        return entities;

    if (const ModelData_PMITable table = element.PMI(); !table.IsNull())
        Append(entities, STEPModelWG_PMITableConverter(table, product, myPMIContext).ConvertPMIData());
    return entities;
}

// Must not run on several threads at once, since it advances a plain counter. The ids run
// "instance_1", "instance_2" and so on over the life of the converter, which keeps them distinct
// even for instances of equal name.
STEPModelWG_InstanceConversionResult Converter::Map(const ModelData_Instance& instance)
{
    STEPModelWG_InstanceConversionResult result;
    result.UsageOccurrence = STEPSchema_NextAssemblyUsageOccurrence::Create();
    result.UsageOccurrence->id = "instance_" + std::to_string(++myInstanceCounter);
    result.UsageOccurrence->name = instance.Name().ToUTF8();
    result.UsageOccurrence->description = result.UsageOccurrence->name;
    ReportLostAttributes(instance, *myInfo);

    result.Placement = CreatePlacement(instance);
    const auto relationship = CreatePlacedRelationship(result.Placement);
    // The same object is also set in Entity below, so a change made through either is seen in
    // both.
    result.RepresentationRelationship = relationship;

    result.Entity = STEPSchema_ContextDependentShapeRepresentation::Create();
    result.Entity->representation_relation = relationship;
    // Refers to the usage occurrence and not to the component's product, so the placement applies
    // to this one use of it.
    result.Entity->represented_product_relation = STEPSchema_ProductDefinitionShape::Create();
    result.Entity->represented_product_relation->definition = result.UsageOccurrence;
    return result;
}

// Null stands for the default placement. It is returned for an identity and also, after an error
// is recorded, for values that are not finite; the component then sits at the origin of its
// assembly.
boost::intrusive_ptr<STEPSchema_Axis2Placement3d> Converter::CreatePlacement(const ModelData_Instance& instance) const
{
    const gp_Trsf& transformation = instance.Transformation();
    std::array<double, 12> values{};
    // Flattens the 3 by 4 matrix row by row, with the translation in column 4. Row 2, column 3
    // lands at 4 * 1 + 3 - 1 = 6.
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 4; ++column)
            values[static_cast<std::size_t>(4 * (row - 1) + column - 1)] = transformation.Value(row, column);
    // Comes before the identity test and the directions, so that neither has to work with NaN or
    // infinity.
    if (const std::string notFinite = NotFinite(values); !notFinite.empty()) {
        myInfo->Add(
            Base_ExportError{{},
                             "The placement of an instance holds " + Base_UTF16String(notFinite) + " and is left out",
                             NameOf(instance)});
        return nullptr;
    }
    if (Algo_Transform::IsIdentity(transformation))
        return nullptr;

    // A placement can state a rigid motion only. Open CASCADE keeps a mirror as a negative scale.
    if (std::abs(transformation.ScaleFactor() - 1.0) > kScaleTolerance)
        myInfo->Add(Base_ExportError{{}, "The mirror or scale of an instance cannot be written", NameOf(instance)});

    // Directions have unit length, so a scale drops out of the axes. The third axis is computed
    // from the other two and not transformed, which keeps the frame right-handed. A mirror that
    // flips X gives x = (-1,0,0), y = (0,1,0) and the axis (0,0,-1), a half turn about Y in place
    // of the mirror.
    const gp_Dir x = gp::DX().Transformed(transformation);
    const gp_Dir y = gp::DY().Transformed(transformation);
    const gp_Ax2 axes(gp::Origin().Transformed(transformation), x.Crossed(y), x);
    return STEPWG_Helper::CreateAxis2Placement3d(axes, myParameters->UnitCoef());
}

} // namespace orvek::internal
