/*
 * Puts the edges of a wire into the order in which they follow one another. Edges turns the wire
 * into directed links and looks for a closed circuit through shared vertices, using p-curves on
 * the face to choose where several links leave one vertex. Only if there is no such circuit does
 * it fall back to ordering by position, which is slower but copes with gaps and unshared vertices.
 */
#include <STEPWGTopo/STEPWGTopo_WireOrder.hpp>

#include <Algo/Algo_Limits.hpp>

#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Wire.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <optional>

namespace orvek::internal {
namespace {

// The vertices are in the direction of travel, so for a reversed edge the start is the vertex at
// its last parameter.
struct Link
{
    TopoDS_Edge edge;
    TopoDS_Vertex start;
    TopoDS_Vertex end;
};

//! Finds a closed walk through all links by their shared vertices (Hierholzer's algorithm). Links that are stored in
//! order stay so.
class Circuit
{
public:
    Circuit(const std::vector<Link>& links, const TopoDS_Face& face)
        : myLinks(links), myFace(face), myUsed(links.size(), false)
    {
        myStarts.reserve(links.size());
        for (std::size_t i = 0; i < links.size(); ++i)
            myStarts.emplace_back(Key(links[i].start), i);
        // Sorted by vertex and then by index, the links that leave one vertex lie side by side in
        // stored order, ready for a binary search.
        std::sort(myStarts.begin(), myStarts.end());
    }

    //! Empty when there is none.
    std::vector<TopoDS_Edge> Find()
    {
        // There must be at least one link. A link moves from open to walk once nothing unused
        // follows it, so walk fills from the back. Take links 0 A-B, 1 B-A, 2 B-C, 3 C-B and no
        // face: 0 and 1 run into a dead end at A, 1 is set aside, and 2 and 3 are inserted from B.
        // Reversed, the walk is 0, 2, 3, 1.
        std::vector<std::size_t> open = {0}, walk;
        myUsed[0] = true;
        while (!open.empty()) {
            if (const auto next = Successor(open.back())) {
                myUsed[*next] = true;
                open.push_back(*next);
            } else {
                walk.push_back(open.back());
                open.pop_back();
            }
        }
        std::reverse(walk.begin(), walk.end());

        std::vector<TopoDS_Edge> edges;
        edges.reserve(walk.size());
        // The index wraps round, so the last link must lead back to the first. For A-B, B-C the
        // second link ends at C and not at A, which leaves one edge of two and so an empty result.
        // Links that the walk never reached also make the count fall short.
        for (std::size_t i = 0; i < walk.size(); ++i)
            if (myLinks[walk[i]].end.IsSame(myLinks[walk[(i + 1) % walk.size()]].start))
                edges.push_back(myLinks[walk[i]].edge);
        if (edges.size() != myLinks.size())
            edges.clear();
        return edges;
    }

private:
    using Start = std::pair<std::uintptr_t, std::size_t>;

    //! More edges than this leave one vertex only in a broken wire, where any of them will do.
    static constexpr std::size_t kMaxCandidates = 8;

    //! Gaps below this are tolerance; the two sides of a seam are a whole period apart.
    static constexpr double kClearGap = 1e-3;

    static std::uintptr_t Key(const TopoDS_Vertex& vertex)
    {
        // The address leaves out the vertex's location, so two placed copies of a vertex share a
        // key. Successor therefore checks with IsSame as well.
        return reinterpret_cast<std::uintptr_t>(vertex.TShape().get());
    }

    std::optional<std::size_t> Successor(std::size_t current)
    {
        // Candidates stored after the current link come first.
        const TopoDS_Vertex& vertex = myLinks[current].end;
        const auto bound = [&](std::size_t index) {
            return std::lower_bound(myStarts.begin(), myStarts.end(), Start(Key(vertex), index));
        };
        myCandidates.clear();
        // The second pass takes up the links stored before the current one. If links 1 and 5 leave
        // the vertex where link 3 ends, the first pass finds 5, and the second finds 1 and stops
        // at 5, giving the order 5, 1.
        for (const std::size_t from : {current + 1, std::size_t(0)})
            for (auto it = bound(from); it != myStarts.end() && it->first == Key(vertex); ++it) {
                if (myCandidates.size() == kMaxCandidates || (from == 0 && it->second > current))
                    break;
                if (!myUsed[it->second] && myLinks[it->second].start.IsSame(vertex))
                    myCandidates.push_back(it->second);
            }

        if (myCandidates.empty())
            return std::nullopt;
        return myCandidates.size() == 1 ? myCandidates.front() : NearestCandidate(current);
    }

    std::size_t NearestCandidate(std::size_t current) const
    {
        std::size_t nearest = myCandidates.front();
        const auto from = PointOnFace(myLinks[current].edge, false);
        double smallestGap = Algo_Limits::kMaxValue;
        for (const std::size_t candidate : myCandidates) {
            const auto to = PointOnFace(myLinks[candidate].edge, true);
            // With nothing to measure, stored order decides.
            if (!from || !to)
                return myCandidates.front();
            // A later candidate has to be nearer by more than the clear gap. Gaps of 0.0005 and
            // then 0 keep the first candidate; 6.283 and then 0, as at a seam, switch to the
            // second.
            if (const double gap = from->Distance(*to); gap + kClearGap < smallestGap) {
                smallestGap = gap;
                nearest = candidate;
            }
        }
        return nearest;
    }

    std::optional<gp_Pnt2d> PointOnFace(const TopoDS_Edge& edge, bool atStart) const
    {
        double first = 0.0, last = 0.0;
        const auto curve = myFace.IsNull() ? nullptr : BRep_Tool::CurveOnSurface(edge, myFace, first, last);
        // A reversed edge starts at its last parameter and ends at its first.
        const double parameter = atStart == (edge.Orientation() == TopAbs_FORWARD) ? first : last;
        if (!curve || !Algo_Limits::IsInRange(parameter))
            return std::nullopt;
        return curve->Value(parameter);
    }

    const std::vector<Link>& myLinks;
    const TopoDS_Face& myFace;
    std::vector<Start> myStarts;
    std::vector<bool> myUsed;
    std::vector<std::size_t> myCandidates;
};

std::vector<Link> LinksOf(const TopoDS_Wire& wire)
{
    std::vector<Link> links;
    links.reserve(wire.NbChildren());
    for (TopoDS_Iterator children(wire); children.More(); children.Next()) {
        if (children.Value().ShapeType() != TopAbs_EDGE || children.Value().Orientation() > TopAbs_REVERSED)
            continue;
        Link& link = links.emplace_back();
        link.edge = TopoDS::Edge(children.Value());
        // The last argument makes the vertices follow the edge's orientation.
        TopExp::Vertices(link.edge, link.start, link.end, true);
    }
    // The iterator has already turned each edge, but not their sequence: A-B, B-C arrives as B-A,
    // C-B and becomes C-B, B-A.
    if (wire.Orientation() == TopAbs_REVERSED)
        std::reverse(links.begin(), links.end());
    return links;
}

//! For a wire that is open, or whose edges touch without sharing their vertices. This takes quadratic time.
std::vector<TopoDS_Edge> OrderByPosition(const std::vector<Link>& links)
{
    const Handle(ShapeExtend_WireData) data = new ShapeExtend_WireData;
    for (const Link& link : links)
        data->Add(link.edge);

    const auto isPlaced = [](const TopoDS_Vertex& vertex) {
        return !vertex.IsNull() && Algo_Limits::IsInRange(BRep_Tool::Pnt(vertex));
    };
    const auto isBounded = [&](const Link& link) { return isPlaced(link.start) && isPlaced(link.end); };
    // Reordering compares positions, so if a vertex is missing or out of range, the edges keep the
    // order of the links.
    if (std::all_of(links.begin(), links.end(), isBounded)) {
        ShapeFix_Wire fix;
        fix.Load(data);
        fix.FixReorder();
    }

    std::vector<TopoDS_Edge> edges;
    for (int i = 1; i <= data->NbEdges(); ++i)
        edges.push_back(data->Edge(i));
    return edges;
}

} // namespace

std::vector<TopoDS_Edge> STEPWGTopo_WireOrder::Edges(const TopoDS_Wire& wire, const TopoDS_Face& face)
{
    const std::vector<Link> links = LinksOf(wire);
    // A single edge needs no order and is returned without a check that it closes.
    if (links.size() <= 1)
        return links.empty() ? std::vector<TopoDS_Edge>() : std::vector<TopoDS_Edge>{links.front().edge};

    std::vector<TopoDS_Edge> edges = Circuit(links, face).Find();
    return edges.empty() ? OrderByPosition(links) : edges;
}

} // namespace orvek::internal
