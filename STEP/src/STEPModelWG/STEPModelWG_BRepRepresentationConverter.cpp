#include <STEPModelWG/STEPModelWG_BRepRepresentationConverter.hpp>

#include <Base/Base_Parallel.hpp>
#include <Base/Base_ProgressScope.hpp>
#include <STEP/STEP_WriterParametersImpl.hpp>
#include <STEPModelWG/STEPModelWG_Contexts.hpp>
#include <STEPWG/STEPWG_Helper.hpp>
#include <STEPWGTopo/STEPWGTopo_BodyConverter.hpp>

#include <ShapeAnalysis_ShapeTolerance.hxx>

namespace orvek::internal {
namespace {

using namespace STEPModelWG;
using Context = boost::intrusive_ptr<STEPSchema_RepresentationContext>;

//! Puts the items of class Item, if there are any, into a new representation of class Representation.
template <class Item, class Representation>
void Gather(const STEPModelWG_Items& items, const Context& context, STEPModelWG_ShapeRepresentations& representations)
{
    STEPModelWG_Items gathered;
    for (const auto& item : items)
        if (STEPSchema_As<Item>(item))
            gathered.push_back(item);
    if (!gathered.empty())
        representations.push_back(CreateRepresentation<Representation>(std::move(gathered), context));
}

STEPModelWG_ShapeRepresentations SortByKind(const STEPModelWG_Items& items, const Context& context)
{
    STEPModelWG_ShapeRepresentations kinds;
    Gather<STEPSchema_ManifoldSolidBrep, STEPSchema_AdvancedBrepShapeRepresentation>(items, context, kinds);
    Gather<STEPSchema_ShellBasedSurfaceModel, STEPSchema_ManifoldSurfaceShapeRepresentation>(items, context, kinds);
    Gather<STEPSchema_FaceBasedSurfaceModel, STEPSchema_ManifoldSurfaceShapeRepresentation>(items, context, kinds);
    Gather<STEPSchema_EdgeBasedWireframeModel, STEPSchema_EdgeBasedWireframeShapeRepresentation>(items, context, kinds);
    Gather<STEPSchema_GeometricSet, STEPSchema_GeometricallyBoundedSurfaceShapeRepresentation>(items, context, kinds);
    return kinds;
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
STEPModelWG_BRepRepresentationConverter::operator()(const ModelData_BRepRepresentation& representation)
{
    const STEPModelWG_ShapeRepresentations kinds =
        SortByKind(ConvertBodies(representation), myContext->RepresentationContext);
    if (kinds.empty())
        return nullptr;

    SetUncertainty(representation.Get());
    if (kinds.size() == 1) {
        kinds.front()->items.push_back(STEPWG_Helper::DefaultAxis2Placement3d(false));
        return kinds.front();
    }

    auto whole = STEPModelWG_Contexts::CreateShapeRepresentation(myContext->RepresentationContext);
    for (const auto& kind : kinds)
        Relationships.push_back(CreateRelationship<STEPSchema_ShapeRepresentationRelationship>(whole, kind));
    return whole;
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
