/*
 * Walks the topology of a representation from the top down and makes a styled item wherever an
 * item has a style. VisitItem looks up the style, Style turns it into an entity, and VisitChildren
 * goes on to the parts. The nearest styled item above travels down as `enclosing`, so that a
 * deeper one can override it. The map of styled items lasts across calls of Visit, so an item
 * shared by several parents or representations gets one styled item.
 */
#include <STEPWG/STEPWG_StyledItemsCreator.hpp>

namespace orvek::internal {

// Whether to go below faces is settled once, here; a style added beneath a face later would not
// change it.
STEPWG_StyledItemsCreator::STEPWG_StyledItemsCreator(const STEPWG_ItemStyles& styles)
    : myStyles(styles), myEntersFaces(styles.ReachesBelowFaces())
{
}

template <class List>
void STEPWG_StyledItemsCreator::VisitAll(const List& items, const StyledItem& enclosing)
{
    for (const auto& item : items)
        VisitItem(STEPSchema_As<STEPSchema_RepresentationItem>(item), enclosing);
}

void STEPWG_StyledItemsCreator::Visit(const STEPSchema_Representation& representation)
{
    // Items at the top have nothing to override, hence the null `enclosing`.
    if (!myStyles.IsEmpty())
        VisitAll(representation.items, nullptr);
}

void STEPWG_StyledItemsCreator::VisitItem(STEPSchema_RepresentationItem* item, const StyledItem& enclosing)
{
    // VisitAll passes null for a list member that is not a representation item.
    if (!item)
        return;

    // Vertices and sets hand their style to their geometry, which is where other systems look for it.
    const auto style = myStyles.Find(*item);
    if (const auto* vertex = STEPSchema_As<STEPSchema_VertexPoint>(item)) {
        Style(vertex->vertex_geometry.get(), style, enclosing);
    } else if (const auto* set = STEPSchema_As<STEPSchema_GeometricSet>(item)) {
        // A styled set of three points yields three styled items and none for the set itself.
        for (const auto& element : set->elements)
            Style(STEPSchema_As<STEPSchema_RepresentationItem>(element), style, enclosing);
    } else {
        // Style returns by value because the map is flat: entries move when the walk below adds
        // more, and a reference into it would dangle.
        VisitChildren(item, Style(item, style, enclosing));
    }
}

// Subtypes are tested before their supertypes: an oriented edge is also an edge, an oriented
// closed shell also a connected face set, and a faceted B-rep also a manifold solid. In another
// order the more general branch would take them.
void STEPWG_StyledItemsCreator::VisitChildren(STEPSchema_RepresentationItem* item, const StyledItem& enclosing)
{
    if (const auto* face = STEPSchema_As<STEPSchema_Face>(item)) {
        if (myEntersFaces)
            VisitAll(face->bounds, enclosing);
    } else if (const auto* bound = STEPSchema_As<STEPSchema_FaceBound>(item)) {
        VisitItem(bound->bound.get(), enclosing);
    } else if (const auto* loop = STEPSchema_As<STEPSchema_EdgeLoop>(item)) {
        VisitAll(loop->edge_list, enclosing);
    } else if (const auto* orientedEdge = STEPSchema_As<STEPSchema_OrientedEdge>(item)) {
        VisitItem(orientedEdge->edge_element.get(), enclosing);
    } else if (const auto* edge = STEPSchema_As<STEPSchema_Edge>(item)) {
        VisitItem(edge->edge_start.get(), enclosing);
        VisitItem(edge->edge_end.get(), enclosing);
    } else if (const auto* orientedShell = STEPSchema_As<STEPSchema_OrientedClosedShell>(item)) {
        VisitItem(orientedShell->closed_shell_element.get(), enclosing);
    } else if (const auto* shell = STEPSchema_As<STEPSchema_ConnectedFaceSet>(item)) {
        VisitAll(shell->cfs_faces, enclosing);
    } else if (STEPSchema_As<STEPSchema_FacetedBrep>(item)) {
        // Triangles have no styles of their own.
    } else if (const auto* solid = STEPSchema_As<STEPSchema_ManifoldSolidBrep>(item)) {
        VisitItem(solid->outer.get(), enclosing);
        if (const auto* hollow = STEPSchema_As<STEPSchema_BrepWithVoids>(item))
            VisitAll(hollow->voids, enclosing);
    } else if (const auto* sheet = STEPSchema_As<STEPSchema_ShellBasedSurfaceModel>(item)) {
        VisitAll(sheet->sbsm_boundary, enclosing);
    } else if (const auto* wireframe = STEPSchema_As<STEPSchema_EdgeBasedWireframeModel>(item)) {
        VisitAll(wireframe->ebwm_boundary, enclosing);
    } else if (const auto* edgeSet = STEPSchema_As<STEPSchema_ConnectedEdgeSet>(item)) {
        VisitAll(edgeSet->ces_edges, enclosing);
    }
}

STEPWG_StyledItemsCreator::StyledItem STEPWG_StyledItemsCreator::Style(STEPSchema_RepresentationItem* item,
                                                                       const STEPWG_ItemStyles::Style& style,
                                                                       const StyledItem& enclosing)
{
    // An item without a style is transparent: with a styled solid, an unstyled shell and a styled
    // face, the face overrides the solid's styled item.
    if (!item || !style)
        return enclosing;

    // The lookup inserts a null entry on the first visit. For an edge between two faces, the face
    // that is walked first decides what its styled item overrides. The reference stays valid since
    // nothing else is inserted before the return.
    StyledItem& styled = myStyledItems[item];
    if (styled)
        return styled;

    if (enclosing) {
        auto overriding = STEPSchema_OverRidingStyledItem::Create();
        overriding->over_ridden_style = enclosing;
        styled = overriding;
    } else {
        styled = STEPSchema_StyledItem::Create();
    }
    styled->styles.push_back(style);
    styled->item = STEPWG_ItemStyles::Item(item);
    // An overridden styled item comes before those that override it, because parents are styled
    // before their children.
    myResults.push_back(styled);
    return styled;
}

} // namespace orvek::internal
