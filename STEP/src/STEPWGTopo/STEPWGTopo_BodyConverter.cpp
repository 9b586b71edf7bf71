/*
 * Chooses a representation for one body from its type and the preference in the parameters, and
 * collects the resulting items in myItems. Convert drives it: ConvertContents picks the branch,
 * whose methods paste subshapes through the driver context and append at most one item each. Only
 * then do the body's own attributes go to the items, followed by the part's style and layers,
 * because these give way to what the body has itself. A subshape that fails is reported and left
 * out, while the others are kept.
 */
#include <STEPWGTopo/STEPWGTopo_BodyConverter.hpp>

#include <Algo/Algo_Shape.hpp>
#include <Base/Base_GeneratorHelper.hpp>
#include <STEPWG/STEPWG_AppearanceHelper.hpp>
#include <STEPWG/STEPWG_Drivers.hpp>
#include <STEPWG/STEPWG_Helper.hpp>
#include <STEPWGTopo/STEPWGTopo_GeneratorHelper.hpp>

#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>

namespace orvek::internal {

// The driver context refers to the generator, so the generator has to stay the earlier member in
// the class. myContext is a plain reference: the context must outlive the converter.
STEPWGTopo_BodyConverter::STEPWGTopo_BodyConverter(ModelData_BodyType bodyType,
                                                   const std::shared_ptr<STEPWGTopo_GeneratorContext>& context,
                                                   const Base_UTF16String& partName,
                                                   const std::shared_ptr<Base_RWInfo>& info,
                                                   const Base_ProgressStatus& progress)
    : myBodyType(bodyType),
      myGenerator(STEPWGTopo_GeneratorHelper::CreateGenerator(*context->Parameters, info, context, partName)),
      myContext(*context), myDriverContext(*myGenerator)
{
    myGenerator->ProgressStatus() = progress;
}

STEPWGTopo_BodyConverter::Items STEPWGTopo_BodyConverter::Convert()
{
    // The walk below runs with or without this pass, and it alone fills myItems.
    if (myGenerator->IsParallel())
        Base_GeneratorHelper::ApplyConcurrentConversion(*myGenerator, myContext.BodyShape);

    ConvertContents();
    // Ends here when there are no items, which ApplyPartStyle relies on when it looks at the first
    // one.
    if (myItems.empty()) {
        STEPWG_Helper::AddFailMessage(*myGenerator, myContext.BodyShape, "Failed to convert body contents");
        return {};
    }

    for (const auto& item : myItems)
        STEPWGTopo_GeneratorHelper::TransferShapeAttributes(myContext.BodyShape, item, myContext);
    ApplyPartStyle();
    ApplyPartLayers();
    return std::move(myItems);
}

void STEPWGTopo_BodyConverter::ConvertContents()
{
    const auto preferred = myContext.Parameters->PreferredBRepRepresentationType;
    if (myBodyType == ModelData_BodyType::Acorn)
        return ConvertAcorn();
    if (myBodyType == ModelData_BodyType::Wireframe || preferred == STEP_WriterParameters::EdgeBasedWireframe)
        return ConvertWireframe();
    // Avoiding TopAbs_SHAPE avoids nothing, so faces inside shells are taken as well.
    if (preferred == STEP_WriterParameters::NonManifoldSurface)
        return ConvertFaces(TopAbs_SHAPE);

    // Auto and AdvancedBRep write a solid only if the body is closed; the other preferences that
    // get this far, except ManifoldSurface, write it unchecked. An open solid under Auto thus goes
    // on as shells with a warning, whereas a sheet does so without one.
    const bool mustBeClosed =
        preferred == STEP_WriterParameters::Auto || preferred == STEP_WriterParameters::AdvancedBRep;
    const bool asSolid = myBodyType != ModelData_BodyType::Sheet && preferred != STEP_WriterParameters::ManifoldSurface;
    if (asSolid && (!mustBeClosed || Algo_Shape::IsClosed(myContext.BodyShape)))
        return ConvertSolid();

    // A reader finds a sheet where the model has a solid, which the caller should hear of.
    if (asSolid)
        myGenerator->AddMessage(myContext.BodyShape, Message_Warning,
                                "Solid written as a surface model, since its shell does not close");
    // Shells come first, then the faces outside them, so that a face in a shell is not written
    // again on its own. A body with both gives two items.
    ConvertShells();
    ConvertFaces(TopAbs_SHELL);
}

void STEPWGTopo_BodyConverter::ConvertSolid()
{
    if (const auto solid = STEPWG_Helper::Paste<STEPSchema_ManifoldSolidBrep>(myDriverContext, myContext.BodyShape))
        myItems.push_back(solid);
    else
        STEPWG_Helper::AddFailMessage(*myGenerator, myContext.BodyShape, "Failed to convert solid body");
}

void STEPWGTopo_BodyConverter::ConvertShells()
{
    auto model = STEPSchema_ShellBasedSurfaceModel::Create();
    int number = 1;
    // The number counts failed shells too, so a message names the position in the body.
    for (TopExp_Explorer shells(myContext.BodyShape, TopAbs_SHELL); shells.More(); shells.Next(), ++number) {
        if (const auto shell = STEPWG_Helper::Paste<STEPSchema_ConnectedFaceSet>(myDriverContext, shells.Current()))
            model->sbsm_boundary.emplace_back(shell);
        else
            STEPWG_Helper::AddFailMessage(*myGenerator, myContext.BodyShape, "Failed to convert shell %d", number);
    }
    if (!model->sbsm_boundary.empty())
        myItems.push_back(model);
}

// Passes over faces inside shapes of the type `avoid`. Each face gets an open shell of its own,
// since loose faces need not touch: if the second of three fails, the model holds two shells and
// the message names face 2.
void STEPWGTopo_BodyConverter::ConvertFaces(TopAbs_ShapeEnum avoid)
{
    auto model = STEPSchema_ShellBasedSurfaceModel::Create();
    int number = 1;
    for (TopExp_Explorer faces(myContext.BodyShape, TopAbs_FACE, avoid); faces.More(); faces.Next(), ++number) {
        const auto face = STEPWG_Helper::Paste<STEPSchema_Face>(myDriverContext, faces.Current());
        if (!face) {
            STEPWG_Helper::AddFailMessage(*myGenerator, myContext.BodyShape, "Failed to convert  face %d", number);
            continue;
        }
        auto shell = STEPSchema_OpenShell::Create();
        shell->cfs_faces.push_back(face);
        model->sbsm_boundary.emplace_back(shell);
    }
    if (!model->sbsm_boundary.empty())
        myItems.push_back(model);
}

// Makes one connected set for each wire, then one for each edge outside the wires, since such
// edges need not meet.
void STEPWGTopo_BodyConverter::ConvertWireframe()
{
    const TopoDS_Shape& body = myContext.BodyShape;
    auto model = STEPSchema_EdgeBasedWireframeModel::Create();
    for (TopExp_Explorer wires(body, TopAbs_WIRE); wires.More(); wires.Next()) {
        auto set = STEPSchema_ConnectedEdgeSet::Create();
        // Numbering starts afresh in each wire, to match the owner that the message is attached
        // to.
        int number = 1;
        for (TopExp_Explorer edges(wires.Current(), TopAbs_EDGE); edges.More(); edges.Next(), ++number)
            if (const auto edge = ConvertEdge(edges.Current(), wires.Current(), number))
                set->ces_edges.push_back(edge);
        if (set->ces_edges.empty())
            continue;
        STEPWGTopo_GeneratorHelper::TransferSubshapeAttributes(wires.Current(), set, *myGenerator);
        model->ebwm_boundary.push_back(set);
    }

    int number = 1;
    for (TopExp_Explorer edges(body, TopAbs_EDGE, TopAbs_WIRE); edges.More(); edges.Next(), ++number)
        if (const auto edge = ConvertEdge(edges.Current(), body, number)) {
            model->ebwm_boundary.push_back(STEPSchema_ConnectedEdgeSet::Create());
            model->ebwm_boundary.back()->ces_edges.push_back(edge);
        }

    if (!model->ebwm_boundary.empty())
        myItems.push_back(model);
}

boost::intrusive_ptr<STEPSchema_EdgeCurve> STEPWGTopo_BodyConverter::ConvertEdge(const TopoDS_Shape& edge,
                                                                                 const TopoDS_Shape& owner, int number)
{
    // An edge set cannot state orientations, so a reversed edge needs an entity of its own. Only the edge is new: it
    // has the vertices of the original, and gets its attributes.
    const bool isReversed = edge.Orientation() == TopAbs_REVERSED;
    if (isReversed) {
        // The driver is called directly, because Paste could hand back the entity that the forward
        // edge shares. A null falls through to the message at the end.
        const auto result = STEPWG_ShapeDriver<TopoDS_Edge>::Convert(TopoDS::Edge(edge), myDriverContext);
        if (result)
            return STEPSchema_Cast<STEPSchema_EdgeCurve>(static_cast<STEPSchema_BaseEntity*>(result.get()));
    } else if (auto entity = STEPWG_Helper::Paste<STEPSchema_EdgeCurve>(myDriverContext, edge)) {
        return entity;
    }
    return STEPWG_Helper::AddFailMessage(*myGenerator, owner, "Failed to convert edge %d", number);
}

void STEPWGTopo_BodyConverter::ConvertAcorn()
{
    const auto vertex = STEPWG_Helper::Paste<STEPSchema_VertexPoint>(myDriverContext, myContext.BodyShape);
    if (!vertex) {
        STEPWG_Helper::AddFailMessage(*myGenerator, myContext.BodyShape, "Failed to convert acorn body");
        return;
    }

    // A geometric set may hold no topology.
    auto set = STEPSchema_GeometricSet::Create();
    set->elements.emplace_back(vertex->vertex_geometry);
    myItems.push_back(set);
}

void STEPWGTopo_BodyConverter::ApplyPartStyle()
{
    // An appearance of the body itself wins. The first item can answer for all, as Convert passes
    // the body's attributes to every item alike.
    if (myContext.PartAppearance.IsNull() || myContext.ItemStyles->Find(*myItems.front()))
        return;

    auto style = myContext.PartStyle;
    if (myBodyType == ModelData_BodyType::Acorn)
        style = STEPWG_AppearanceHelper::CreatePointStyle(myContext.PartAppearance);
    else if (myBodyType == ModelData_BodyType::Wireframe)
        style = STEPWG_AppearanceHelper::CreateCurveStyle(myContext.PartAppearance);

    for (const auto& item : myItems)
        myContext.ItemStyles->Insert(item, style);
}

// Skips layers that the body has itself: with A and B on the part and B on the body, two items are
// both appended to A here, and neither to B.
void STEPWGTopo_BodyConverter::ApplyPartLayers()
{
    const ModelData_BRepRepresentation::LayerIterator own(myContext.BodyShape, myContext.Representation);
    for (const ModelData_Layer& layer : myContext.PartLayers)
        if (std::find(own.begin(), own.end(), layer) == own.end())
            for (const auto& item : myItems)
                myContext.LayerItems->Append(layer, item, myContext.BodyIndex);
}

} // namespace orvek::internal
