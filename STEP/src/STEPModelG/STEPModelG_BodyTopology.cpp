/*
 * Lists the entities of a body by a depth-first walk with an explicit stack instead of recursion.
 * Collect pops an entity, records it and lets ChildAppender push its children onto the same stack.
 * The appender knows the attributes to follow for each kind, and a kind it does not know is a
 * leaf.
 */
#include <STEPModelG/STEPModelG_BodyTopology.hpp>

#include <boost/unordered/unordered_flat_set.hpp>

#include <algorithm>

namespace orvek::internal {

namespace {

using Item = STEPSchema_RepresentationItem;

//! Appends the children of entities to a list. Unlike a visitor it never strays into the curves and surfaces, which are
//! most of a file.
class ChildAppender
{
public:
    explicit ChildAppender(STEPModelG_BodyTopology::Items& children) : myChildren(children) {}

    // The groups are tried until one returns true, which means that the kind was recognised, not
    // that a child was added.
    void AppendChildren(const Item* item)
    {
        if (!AppendEdgeChildren(item) && !AppendFaceChildren(item) && !AppendBodyChildren(item))
            AppendGeometryChildren(item);
    }

private:
    bool AppendEdgeChildren(const Item* item)
    {
        // Must precede the test for an edge, because an oriented edge is one too in the STEP
        // schema. Oriented faces and oriented closed shells come before their supertypes for the
        // same reason.
        if (const auto* oriented = STEPSchema_As<STEPSchema_OrientedEdge>(item))
            return Append(oriented->edge_element);
        // Append returns true even when it adds nothing, so a missing start vertex does not keep
        // the end vertex out.
        if (const auto* edge = STEPSchema_As<STEPSchema_Edge>(item))
            return Append(edge->edge_start) && Append(edge->edge_end);
        if (const auto* path = STEPSchema_As<STEPSchema_Path>(item))
            return AppendAll(path->edge_list);
        if (const auto* loop = STEPSchema_As<STEPSchema_VertexLoop>(item))
            return Append(loop->loop_vertex);
        if (const auto* edges = STEPSchema_As<STEPSchema_ConnectedEdgeSet>(item))
            return AppendAll(edges->ces_edges);
        return STEPSchema_As<STEPSchema_Vertex>(item);
    }

    bool AppendFaceChildren(const Item* item)
    {
        if (const auto* bound = STEPSchema_As<STEPSchema_FaceBound>(item))
            return Append(bound->bound);
        if (const auto* oriented = STEPSchema_As<STEPSchema_OrientedFace>(item))
            return Append(oriented->face_element);
        if (const auto* face = STEPSchema_As<STEPSchema_Face>(item))
            return AppendAll(face->bounds);
        if (const auto* oriented = STEPSchema_As<STEPSchema_OrientedClosedShell>(item))
            return Append(oriented->closed_shell_element);
        if (const auto* shell = STEPSchema_As<STEPSchema_ConnectedFaceSet>(item))
            return AppendAll(shell->cfs_faces);
        return false;
    }

    bool AppendBodyChildren(const Item* item)
    {
        // Tested before the plain solid, its supertype, which would yield the outer shell and lose
        // the voids.
        if (const auto* hollow = STEPSchema_As<STEPSchema_BrepWithVoids>(item))
            return Append(hollow->outer) && AppendAll(hollow->voids);
        if (const auto* solid = STEPSchema_As<STEPSchema_ManifoldSolidBrep>(item))
            return Append(solid->outer);
        if (const auto* sheets = STEPSchema_As<STEPSchema_ShellBasedSurfaceModel>(item))
            return AppendAll(sheets->sbsm_boundary);
        if (const auto* sheets = STEPSchema_As<STEPSchema_FaceBasedSurfaceModel>(item))
            return AppendAll(sheets->fbsm_faces);
        if (const auto* wireframe = STEPSchema_As<STEPSchema_EdgeBasedWireframeModel>(item))
            return AppendAll(wireframe->ebwm_boundary);
        return false;
    }

    void AppendGeometryChildren(const Item* item)
    {
        if (const auto* set = STEPSchema_As<STEPSchema_GeometricSet>(item))
            AppendAll(set->elements);
        else if (const auto* surface = STEPSchema_As<STEPSchema_CurveBoundedSurface>(item))
            AppendAll(surface->boundaries);
        else if (const auto* curve = STEPSchema_As<STEPSchema_CompositeCurve>(item)) {
            for (const auto& segment : curve->segments) {
                if (segment)
                    Append(segment->parent_curve);
            }
        }
    }

    template <typename Reference>
    bool Append(const Reference& reference)
    {
        // A reference that gives no representation item is dropped silently, so the stack holds no
        // null pointers.
        if (Item* child = STEPSchema_As<Item>(reference))
            myChildren.push_back(child);
        return true;
    }

    template <typename List>
    bool AppendAll(const List& references)
    {
        for (const auto& reference : references)
            Append(reference);
        return true;
    }

    STEPModelG_BodyTopology::Items& myChildren;
};

} // namespace

STEPModelG_BodyTopology::Items STEPModelG_BodyTopology::Collect(STEPSchema_RepresentationItem& body)
{
    Items items;
    Items pending{&body};
    ChildAppender appender(pending);
    boost::unordered_flat_set<const Item*> visited;
    while (!pending.empty()) {
        Item* item = pending.back();
        pending.pop_back();
        // An edge shared by two faces is pushed more than once but recorded at its first pop. It
        // thus follows the face that led to it first and may precede the other.
        if (!visited.insert(item).second)
            continue;

        items.push_back(item);
        // Marks where the new children begin, so that only they are reversed. With S pending and
        // children A and B, the stack goes from S, A, B to S, B, A. A is popped next, and S waits
        // until A and B are done.
        const auto siblings = static_cast<std::ptrdiff_t>(pending.size());
        appender.AppendChildren(item);
        std::reverse(pending.begin() + siblings, pending.end());
    }
    return items;
}

} // namespace orvek::internal
