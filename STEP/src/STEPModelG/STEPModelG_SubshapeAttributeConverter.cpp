/*
 * Walks the entities that make up a body and passes their names, colours, layers and PMI on to the
 * shapes, as far as the mask asks for them. It works through one modifier with a current source:
 * SetSource chooses the shape, and the attribute methods then write to whatever was chosen last,
 * so it has to come first. Members of geometric sets take another route, through the generator's
 * result for the set.
 */
#include <STEPModelG/STEPModelG_SubshapeAttributeConverter.hpp>

#include <Base/Base_GeneratorV2.hpp>
#include <Base/Base_ReaderParameters.hpp>
#include <ModelData/ModelData_Appearance.hpp>
#include <STEPBase/STEPBase_TransferContext.hpp>
#include <STEPG/STEPG_Helper.hpp>
#include <STEPGTopo/STEPGTopo_WireDrivers.hpp>
#include <STEPModelG/STEPModelG_Helper.hpp>
#include <STEPModelG/STEPModelG_PMIContext.hpp>

namespace orvek::internal {

namespace {

// Used from two sides: Convert takes these classes from the topology list, and ConvertMembers
// leaves them out so that it does not handle them a second time.
bool IsSubshape(const STEPSchema_RepresentationItem* item)
{
    return STEPModelG_Helper::IsAnyOf<STEPSchema_Edge, STEPSchema_VertexPoint, STEPSchema_Path, STEPSchema_FaceBound,
                                      STEPSchema_Face, STEPSchema_ConnectedFaceSet, STEPSchema_ConnectedEdgeSet,
                                      STEPSchema_CurveBoundedSurface, STEPSchema_CompositeCurve>(item);
}

//! The styled item of an item. A vertex's style may be on its point, which is where CAx-IF practice puts it.
const STEPSchema_StyledItem* StyleOf(const STEPModelG_StructuredModel& model, const STEPSchema_RepresentationItem& item)
{
    // The item's own style wins, and the point is asked only when a vertex has none.
    if (const auto* style = model.StyledItem(item))
        return style;
    const auto* vertex = STEPSchema_As<STEPSchema_VertexPoint>(&item);
    return vertex && vertex->vertex_geometry ? model.StyledItem(*vertex->vertex_geometry) : nullptr;
}

} // namespace

void STEPModelG_SubshapeAttributeConverter::Convert(const STEPModelG_BodyTopology::Items& topology, bool colorsBody)
{
    for (const auto* item : topology) {
        // The first item is the body, which is converted whatever its class, and only its colour
        // depends on colorsBody. An empty list never gets here, so front() is not called on it.
        if (item == topology.front())
            Convert(*item, colorsBody);
        else if (IsSubshape(item))
            Convert(*item, true);
        // Not part of the chain above, because the body itself may be a geometric set, and its
        // members need attributes as well.
        if (const auto* set = STEPSchema_As<STEPSchema_GeometricSet>(item))
            ConvertMembers(*set);
    }
}

void STEPModelG_SubshapeAttributeConverter::Convert(const STEPSchema_RepresentationItem& item, bool isColorAllowed)
{
    myModifier.SetSource(item);
    ConvertAttributes(item, isColorAllowed);
}

//! A plain curve, point or surface of a set has no shape of its own, only the one that the set made of it.
void STEPModelG_SubshapeAttributeConverter::ConvertMembers(const STEPSchema_GeometricSet& set)
{
    // Without a result for the set, or with one of another kind, there is no record of which
    // member became which shape, and the members get nothing.
    const Base_Binder* binder = myGenerator.Find(&set);
    const auto* made = binder ? dynamic_cast<const STEPGTopo_GeometricSetShape*>(binder->Result().get()) : nullptr;
    if (!made)
        return;
    for (const auto& [member, shape] : made->MemberShapes()) {
        if (member && !IsSubshape(member)) {
            // The source is the shape itself, as the generator has no entry that leads from the
            // member to it.
            myModifier.SetSource(shape);
            ConvertAttributes(*member, true);
        }
    }
}

void STEPModelG_SubshapeAttributeConverter::ConvertAttributes(const STEPSchema_RepresentationItem& item,
                                                              bool isColorAllowed)
{
    // An empty name is not written, so it cannot erase an earlier one: if a bound is named and its
    // loop is not, the shape keeps the bound's name.
    if ((myMask & Base_ReaderParameters::Names) && !item.name.empty())
        myModifier.SetName(item.name);
    if ((myMask & Base_ReaderParameters::Colors) && isColorAllowed)
        ConvertColor(item);
    if (myMask & Base_ReaderParameters::Layers)
        ConvertLayers(item);
    if ((myMask & Base_ReaderParameters::PMI) && myPMIContext)
        ConvertPMI(item);
}

void STEPModelG_SubshapeAttributeConverter::ConvertColor(const STEPSchema_RepresentationItem& item)
{
    const auto* style = StyleOf(myStructuredModel, item);
    ModelData_Color color;
    // The colour is used only if the conversion succeeds, so the initial value never reaches a
    // shape.
    if (style && STEPG_Helper::FindAndConvertColor(*style, color))
        myModifier.SetAppearance(ModelData_Appearance(color), myAppearances);
}

void STEPModelG_SubshapeAttributeConverter::ConvertLayers(const STEPSchema_RepresentationItem& item)
{
    std::vector<ModelData_Layer> layers;
    for (const auto& assignment : STEPModelG_StructuredModel::Find(myStructuredModel.myItemLayers, item)) {
        // Layers are matched by name, and names that the transfer context lacks are skipped. An
        // item in layers A and B, of which only B is known there, gets just B.
        if (const auto layer = myTransferContext.layers.find(assignment->name); layer != myTransferContext.layers.end())
            layers.push_back(layer->second);
    }
    // With nothing found the modifier is left alone, rather than given an empty list.
    if (!layers.empty())
        myModifier.SetLayers(layers);
}

// Needs a PMI context, which ConvertAttributes has checked.
void STEPModelG_SubshapeAttributeConverter::ConvertPMI(const STEPSchema_RepresentationItem& item)
{
    const auto& associations = STEPModelG_StructuredModel::Find(myStructuredModel.myItemAssociations, item);
    for (const ModelData_PMIData& data : myPMIContext->DataOf(associations))
        myModifier.SetPMIData(data);
}

} // namespace orvek::internal
