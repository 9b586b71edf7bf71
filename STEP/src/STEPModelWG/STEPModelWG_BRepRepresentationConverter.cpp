#include <STEPModelWG/STEPModelWG_BRepRepresentationConverter.hpp>

#include <Base/Base_Parallel.hpp>
#include <Base/Base_ProgressScope.hpp>
#include <STEP/STEP_WriterParametersImpl.hpp>
#include <STEPWG/STEPWG_Helper.hpp>
#include <STEPWGTopo/STEPWGTopo_BodyConverter.hpp>

#include <ShapeAnalysis_ShapeTolerance.hxx>

namespace orvek::internal {
namespace {

using namespace STEPModelWG;

//! The representation for items that are all of class Item; null when one is not.
template <class Item, class Representation>
boost::intrusive_ptr<STEPSchema_ShapeRepresentation> IfAllAre(const STEPModelWG_Items& items)
{
    for (const auto& item : items)
        if (!STEPSchema_As<Item>(item))
            return nullptr;
    return Representation::Create();
}

//! ISO 10303 gives bodies of each kind a representation of their own, which admits no other kind: the manifold surface
//! representation, for one, takes only shell-based surface models. Bodies of several kinds share a plain shape
//! representation. Two representations of one shape would offer a reader alternatives, of which it may take one.
boost::intrusive_ptr<STEPSchema_ShapeRepresentation> RepresentationFor(const STEPModelWG_Items& items)
{
    for (const auto& ofKind :
         {IfAllAre<STEPSchema_ManifoldSolidBrep, STEPSchema_AdvancedBrepShapeRepresentation>,
          IfAllAre<STEPSchema_ShellBasedSurfaceModel, STEPSchema_ManifoldSurfaceShapeRepresentation>,
          IfAllAre<STEPSchema_EdgeBasedWireframeModel, STEPSchema_EdgeBasedWireframeShapeRepresentation>,
          IfAllAre<STEPSchema_GeometricSet, STEPSchema_GeometricallyBoundedSurfaceShapeRepresentation>})
        if (auto representation = ofKind(items))
            return representation;
    return STEPSchema_ShapeRepresentation::Create();
}

//! What the drivers of the body read of its part, and the records of the part that they fill. The records stay
//! those of the part, whose context they keep alive.
std::shared_ptr<STEPWGTopo_GeneratorContext> BodyContext(const ModelData_BRepRepresentation& representation,
                                                         const ModelData_Body& body, std::size_t bodyIndex,
                                                         const std::shared_ptr<STEPModelWG_PartConverterContext>& part)
{
    const auto context = Base_MakeShared<STEPWGTopo_GeneratorContext>();
    context->Representation = representation;
    context->BodyShape = body.ToOCC();
    context->BodyIndex = bodyIndex;
    context->Parameters = part->Parameters;
    context->PartAppearance = part->Appearance;
    context->PartStyle = part->Style;
    context->PartLayers = part->Layers;
    context->ItemStyles = {part, &part->ItemStyles};
    context->LayerItems = {part, &part->LayerItems};
    context->ShapeItems = {part, &part->ShapeItems};
    return context;
}

} // namespace

boost::intrusive_ptr<STEPSchema_ShapeRepresentation>
STEPModelWG_BRepRepresentationConverter::operator()(const ModelData_BRepRepresentation& representation) const
{
    STEPModelWG_Items items = ConvertBodies(representation);
    if (items.empty())
        return nullptr;

    SetUncertainty(representation.Get());
    auto result = RepresentationFor(items);
    items.push_back(STEPWG_Helper::DefaultAxis2Placement3d(false));
    result->items = std::move(items);
    result->context_of_items = myContext->RepresentationContext;
    return result;
}

STEPModelWG_Items
STEPModelWG_BRepRepresentationConverter::ConvertBodies(const ModelData_BRepRepresentation& representation) const
{
    const ModelData_BodyList& bodies = representation.Get();
    Base_ProgressScope progress(myStatus);
    progress.SetRange(0, static_cast<double>(bodies.Size()));

    std::vector<STEPModelWG_Items> itemsOfBody(bodies.Size());
    Base_ParallelFor(myContext->Parameters->Parallel, bodies.Size(), [&](std::size_t i) {
        const Base_ProgressScope step(progress, 1);
        const ModelData_Body& body = bodies.Element(i);
        if (!body.IsNull() && !step.WasCanceled())
            itemsOfBody[i] = STEPWGTopo_BodyConverter(body.BodyType(), BodyContext(representation, body, i, myContext),
                                                      myContext->Name, myContext->RWInfo, step.Status())
                                 .Convert();
    });

    STEPModelWG_Items items;
    for (const STEPModelWG_Items& some : itemsOfBody)
        Append(items, some);
    return items;
}

void STEPModelWG_BRepRepresentationConverter::SetUncertainty(const ModelData_BodyList& bodies) const
{
    constexpr int kLargest = 1;
    double tolerance = 0.0;
    // Body by body, since adding a shape to a compound changes its flags, and other writers may share it.
    for (const ModelData_Body& body : bodies)
        tolerance = std::max(tolerance, ShapeAnalysis_ShapeTolerance().Tolerance(body, kLargest));

    const auto context =
        STEPSchema_Partial<STEPSchema_GlobalUncertaintyAssignedContext>(myContext->RepresentationContext);
    context->uncertainty.front()->value_component =
        CreateValue<STEPSchema_LengthMeasureEntity>(tolerance / myContext->Parameters->UnitCoef());
}

} // namespace orvek::internal
