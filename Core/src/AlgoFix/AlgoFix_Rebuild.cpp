#include <AlgoFix/AlgoFix_Rebuild.hpp>

#include <AlgoFix/AlgoFix_FaceCheck.hpp>
#include <AlgoFix/AlgoFix_FacePlan.hpp>
#include <AlgoFix/AlgoFix_Limits.hpp>
#include <AlgoFix/AlgoFix_Validity.hpp>

#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRep_GCurve.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box2d.hxx>
#include <GProp_GProps.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Face.hxx>
#include <ShapeFix_Wire.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace orvek::internal {
namespace {

using namespace AlgoFix_Topology;

//! Healing may widen tolerances this far beyond the file's precision, and never below the floor.
constexpr double kToleranceGrowth = 10.0;
constexpr double kToleranceFloor = 1e-3;

//! A healed face may differ in area from the face that it replaces by this share, beside what its tolerances explain.
constexpr double kAreaShare = 1e-3;

BRep_TEdge& Data(const TopoDS_Shape& edge)
{
    return static_cast<BRep_TEdge&>(*edge.TShape());
}

//! What healing may change in an edge that neighbours share, so that a failed attempt leaves no trace.
class EdgeState
{
public:
    explicit EdgeState(const TopoDS_Shape& edge) : myEdge(edge), myCurves(Data(edge).Curves())
    {
        const BRep_TEdge& data = Data(edge);
        mySameParameter = data.SameParameter();
        mySameRange = data.SameRange();
        myTolerance = data.Tolerance();
        for (const Handle(BRep_CurveRepresentation) & curve : myCurves) {
            const auto* withRange = dynamic_cast<const BRep_GCurve*>(curve.get());
            myRanges.emplace_back(withRange ? withRange->First() : 0.0, withRange ? withRange->Last() : 0.0);
        }
        // Healing widens and moves vertices in place.
        for (TopoDS_Iterator vertex(edge, false); vertex.More(); vertex.Next()) {
            const auto& point = static_cast<const BRep_TVertex&>(*vertex.Value().TShape());
            myVertices.push_back({vertex.Value(), point.Pnt(), point.Tolerance()});
        }
    }

    const TopoDS_Shape& Edge() const { return myEdge; }

    void Restore() const
    {
        BRep_TEdge& data = Data(myEdge);
        data.ChangeCurves() = myCurves;
        data.SameParameter(mySameParameter);
        data.SameRange(mySameRange);
        data.Tolerance(myTolerance);
        std::size_t i = 0;
        for (const Handle(BRep_CurveRepresentation) & curve : myCurves) {
            if (auto* withRange = dynamic_cast<BRep_GCurve*>(curve.get()))
                withRange->SetRange(myRanges[i].first, myRanges[i].second);
            ++i;
        }
        for (const VertexState& vertex : myVertices) {
            auto& point = static_cast<BRep_TVertex&>(*vertex.vertex.TShape());
            point.Pnt(vertex.point);
            point.Tolerance(vertex.tolerance);
        }
    }

    //! Passes on what healing did to the edge and its vertices, which other faces share.
    //! Whether there was anything to pass on.
    bool Transfer(BRepTools_ReShape& healing, BRepTools_ReShape& changes) const
    {
        bool passed = false;
        const auto pass = [&](const TopoDS_Shape& shape) {
            const TopoDS_Shape forward = shape.Oriented(TopAbs_FORWARD);
            const TopoDS_Shape healed = healing.Apply(forward);
            if (healed == forward)
                return;
            changes.Replace(forward, healed);
            passed = true;
        };
        pass(myEdge);
        for (TopoDS_Iterator vertex(myEdge, false); vertex.More(); vertex.Next())
            pass(vertex.Value());
        return passed;
    }

private:
    struct VertexState
    {
        TopoDS_Shape vertex;
        gp_Pnt point;
        double tolerance = 0.0;
    };

    TopoDS_Shape myEdge;
    BRep_ListOfCurveRepresentation myCurves;
    std::vector<std::pair<double, double>> myRanges;
    std::vector<VertexState> myVertices;
    double myTolerance = 0.0;
    bool mySameParameter = false;
    bool mySameRange = false;
};

//! The greatest tolerance of the face's edges and vertices.
double LargestTolerance(const TopoDS_Face& face)
{
    double largest = 0.0;
    for (TopExp_Explorer edge(face, TopAbs_EDGE); edge.More(); edge.Next())
        largest = std::max(largest, BRep_Tool::Tolerance(TopoDS::Edge(edge.Current())));
    for (TopExp_Explorer vertex(face, TopAbs_VERTEX); vertex.More(); vertex.Next())
        largest = std::max(largest, BRep_Tool::Tolerance(TopoDS::Vertex(vertex.Current())));
    return largest;
}

//! Roughly how long the boundary of a face is.
double Perimeter(const TopoDS_Face& face)
{
    constexpr int kChords = 8;
    double length = 0.0;
    for (TopExp_Explorer explorer(face, TopAbs_EDGE); explorer.More(); explorer.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(explorer.Current());
        double first = 0.0, last = 0.0;
        const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
        if (!curve)
            continue;
        gp_Pnt from = curve->Value(first);
        for (int chord = 1; chord <= kChords; ++chord) {
            const gp_Pnt to = curve->Value(std::lerp(first, last, static_cast<double>(chord) / kChords));
            length += from.Distance(to);
            from = to;
        }
    }
    return length;
}

//! The area of a face as that of the face before healing is measured: by a plan of its edges in space, or else by
//! integrating over the face.
double AreaOf(const TopoDS_Face& face, double tolerance)
{
    const TopoDS_Face forward = TopoDS::Face(face.Oriented(TopAbs_FORWARD));
    if (const double area = AlgoFix_PlannedArea(forward, tolerance); std::isfinite(area))
        return area;
    GProp_GProps properties;
    BRepGProp::SurfaceProperties(forward, properties);
    return std::abs(properties.Mass());
}

//! Whether the healed face covers the area that the face bounded, but for what the widest tolerance before or after
//! lets a boundary move. Healing can make a face valid by leaving parts of it out, as the lobes of a loop that crosses
//! itself.
bool KeepsArea(double bound, double toleranceBefore, const TopoDS_Face& healed, double tolerance)
{
    if (!std::isfinite(bound))
        return true;
    const double widening = 2 * std::max(toleranceBefore, LargestTolerance(healed)) * Perimeter(healed);
    return std::abs(AreaOf(healed, tolerance) - bound) <= widening + kAreaShare * bound;
}

//! Sets the tolerance of an edge or a vertex, down as well as up.
void SetTolerance(const TopoDS_Shape& shape, double tolerance)
{
    if (shape.ShapeType() == TopAbs_EDGE)
        Data(shape).Tolerance(tolerance);
    else if (shape.ShapeType() == TopAbs_VERTEX)
        static_cast<BRep_TVertex&>(*shape.TShape()).Tolerance(tolerance);
}

//! Drops the p-curves that the edge has on the surface of the face, where the repair got them wrong.
void ForgetPCurves(const TopoDS_Edge& edge, const Handle(Geom_Surface) & surface, const TopLoc_Location& location)
{
    const TopLoc_Location local = location.Predivided(edge.Location());
    BRep_ListOfCurveRepresentation& curves = Data(edge).ChangeCurves();
    for (BRep_ListIteratorOfListOfCurveRepresentation curve(curves); curve.More();)
        curve.Value()->IsCurveOnSurface(surface, local) ? curves.Remove(curve) : curve.Next();
}

//! The edges whose p-curves on the face end apart from those of the other edges at one of their vertices, by more
//! than the vertex's tolerance resolves; and those without p-curves.
TopTools_MapOfShape EdgesThatMeetBadly(const std::vector<AlgoFix_Shapes>& loops, const TopoDS_Face& face)
{
    struct End
    {
        gp_Pnt2d point;
        TopoDS_Shape edge;
    };
    std::unordered_map<const TopoDS_TShape*, std::vector<End>> ends;
    TopTools_MapOfShape bad;
    for (const AlgoFix_Shapes& loop : loops)
        for (const TopoDS_Shape& edge : loop) {
            double first = 0.0;
            double last = 0.0;
            const Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(TopoDS::Edge(edge), face, first, last);
            TopoDS_Vertex start;
            TopoDS_Vertex end;
            TopExp::Vertices(TopoDS::Edge(edge), start, end, true);
            if (!pcurve || start.IsNull() || end.IsNull()) {
                bad.Add(edge);
                continue;
            }
            const bool isForward = edge.Orientation() != TopAbs_REVERSED;
            ends[start.TShape().get()].push_back({pcurve->Value(isForward ? first : last), edge});
            ends[end.TShape().get()].push_back({pcurve->Value(isForward ? last : first), edge});
        }

    Bnd_Box2d box;
    for (const auto& [vertex, atVertex] : ends)
        for (const End& one : atVertex)
            box.Add(one.point);
    double uMin = 0.0;
    double vMin = 0.0;
    double uMax = 0.0;
    double vMax = 0.0;
    if (!box.IsVoid())
        box.Get(uMin, vMin, uMax, vMax);
    const GeomAdaptor_Surface surface(BRep_Tool::Surface(face));
    const double uResolution = surface.UResolution(AlgoFix_kResolvedLength) / AlgoFix_kResolvedLength;
    const double vResolution = surface.VResolution(AlgoFix_kResolvedLength) / AlgoFix_kResolvedLength;
    for (const auto& [vertex, atVertex] : ends) {
        const double tolerance = 2 * static_cast<const BRep_TVertex*>(vertex)->Tolerance();
        const double uReach = std::min(uResolution * tolerance, AlgoFix_Limits::kClosedShare * (uMax - uMin));
        const double vReach = std::min(vResolution * tolerance, AlgoFix_Limits::kClosedShare * (vMax - vMin));
        for (const End& one : atVertex)
            for (const End& other : atVertex)
                if (std::abs(one.point.X() - other.point.X()) > uReach ||
                    std::abs(one.point.Y() - other.point.Y()) > vReach)
                    bad.Add(one.edge);
    }
    return bad;
}

//! The face that healing made of the wires, if it is one valid face.
TopoDS_Face HealAlone(const TopoDS_Face& bare, double tolerance, const Handle(ShapeBuild_ReShape) & changes)
{
    ShapeFix_Face fixer(bare);
    fixer.SetContext(changes);
    fixer.SetPrecision(tolerance);
    fixer.SetMaxTolerance(
        std::min(AlgoFix_Limits::kLargestTolerance, std::max(kToleranceFloor, kToleranceGrowth * tolerance)));
    fixer.FixWireTool()->ModifyTopologyMode() = true;
    // Only one face will do, and one that keeps all of its bounds: what would split the face or drop a part of it
    // stays off, which also spares much of the time.
    fixer.FixSplitFaceMode() = 0;
    fixer.FixLoopWiresMode() = 0;
    fixer.FixSmallAreaWireMode() = 0;
    fixer.RemoveSmallAreaFaceMode() = 0;
    fixer.FixAddNaturalBoundMode() = 0;
    fixer.Perform();
    const TopoDS_Shape healed = changes->Apply(fixer.Result());
    if (healed.IsNull() || healed.ShapeType() != TopAbs_FACE || !AlgoFix_FaceFault(TopoDS::Face(healed)).empty())
        return {};
    return TopoDS::Face(healed);
}

} // namespace

AlgoFix_Rebuilder::AlgoFix_Rebuilder(BRepTools_ReShape& history, double tolerance)
    : myHistory(history), myTolerance(tolerance), myChanges(new ShapeBuild_ReShape)
{
}

std::vector<AlgoFix_Shapes> AlgoFix_Rebuilder::SourceLoops(const TopoDS_Face& face,
                                                           const AlgoFix_Shapes& originals) const
{
    std::vector<AlgoFix_Shapes> loops;
    TopTools_MapOfShape taken;
    const auto take = [&](const TopoDS_Shape& edge) {
        if (!BRep_Tool::Degenerated(TopoDS::Edge(edge)) && taken.Add(edge))
            loops.back().push_back(edge);
    };
    if (originals.empty()) {
        for (TopoDS_Iterator wire(face.Oriented(TopAbs_FORWARD)); wire.More(); wire.Next()) {
            loops.emplace_back();
            for (TopExp_Explorer edge(wire.Value(), TopAbs_EDGE); edge.More(); edge.Next())
                take(edge.Current());
        }
        return loops;
    }

    // An edge that the repair dropped from every face comes back as the file has it.
    for (const TopoDS_Shape& wire : originals) {
        loops.emplace_back();
        for (TopExp_Explorer edge(wire, TopAbs_EDGE); edge.More(); edge.Next()) {
            const AlgoFix_Shapes pieces = Pieces(myHistory, edge.Current());
            if (pieces.empty())
                take(edge.Current());
            for (const TopoDS_Shape& piece : pieces)
                for (TopExp_Explorer part(piece, TopAbs_EDGE); part.More(); part.Next())
                    take(part.Current());
        }
    }
    return loops;
}

struct AlgoFix_Rebuilder::Attempt
{
    std::vector<EdgeState> states;
    Handle(ShapeBuild_ReShape) changes;
    TopoDS_Face healed;

    void Restore() const
    {
        for (const EdgeState& state : states)
            state.Restore();
    }

    //! Whether the healed face is bounded by the given edges and vertices as they are, and by no other edges than
    //! seams and degenerated ones: then the faces around it still fit it.
    bool KeepsBoundary(const std::vector<AlgoFix_Shapes>& loops) const
    {
        TopTools_MapOfShape given, found;
        for (const AlgoFix_Shapes& loop : loops)
            for (const TopoDS_Shape& edge : loop) {
                given.Add(edge.Oriented(TopAbs_FORWARD));
                for (TopoDS_Iterator part(edge, false); part.More(); part.Next())
                    if (!changes->Apply(part.Value().Oriented(TopAbs_FORWARD)).IsSame(part.Value()))
                        return false;
            }
        for (TopExp_Explorer explorer(healed, TopAbs_EDGE); explorer.More(); explorer.Next()) {
            const TopoDS_Edge& edge = TopoDS::Edge(explorer.Current());
            if (given.Contains(edge.Oriented(TopAbs_FORWARD)))
                found.Add(edge.Oriented(TopAbs_FORWARD));
            else if (!BRep_Tool::Degenerated(edge) && !BRep_Tool::IsClosed(edge, healed))
                return false;
        }
        return found.Extent() == given.Extent();
    }
};

bool AlgoFix_Rebuilder::Rebuild(const TopoDS_Face& face, const AlgoFix_Shapes& originals,
                                const AlgoFix_Shapes& neighbours)
{
    // The file's edges can take back what the repair mended between this face and its neighbours; then the edges
    // that the face has now are tried.
    std::vector<std::vector<AlgoFix_Shapes>> sources = {SourceLoops(face, originals)};
    if (!originals.empty())
        sources.push_back(SourceLoops(face, {}));
    const double tolerance = LargestTolerance(face);
    std::optional<double> area;
    // Projecting p-curves anew is most of the work, so the first attempt keeps those that agree with their edges.
    for (const std::vector<AlgoFix_Shapes>& loops : sources)
        for (const bool keepsFitting : {true, false})
            if (const std::optional<Attempt> attempt = Heal(face, loops, keepsFitting)) {
                if (KeepsSound(attempt->changes, neighbours)) {
                    area = area ? area : AreaBefore(face, {&*attempt});
                    if (KeepsArea(*area, tolerance, attempt->healed, myTolerance)) {
                        Commit(face, *attempt, originals, loops);
                        return true;
                    }
                }
                attempt->Restore();
            }
    return false;
}

double AlgoFix_Rebuilder::AreaBefore(const TopoDS_Face& face, std::initializer_list<const Attempt*> undone) const
{
    // The face still has its own wires, which bound what they did once their edges are as they were. Few attempts
    // get this far, so the edges are put back for a moment rather than measured before every attempt.
    Attempt healed;
    for (const Attempt* attempt : undone)
        for (const EdgeState& state : attempt->states)
            healed.states.emplace_back(state.Edge());
    for (const Attempt* attempt : undone)
        attempt->Restore();
    const double area = AlgoFix_PlannedArea(TopoDS::Face(face.Oriented(TopAbs_FORWARD)), myTolerance);
    healed.Restore();
    return area;
}

bool AlgoFix_Rebuilder::KeepsSound(const Handle(ShapeBuild_ReShape) & changes, const AlgoFix_Shapes& neighbours) const
{
    return std::all_of(neighbours.begin(), neighbours.end(), [&](const TopoDS_Shape& neighbour) {
        const TopoDS_Shape changed = changes->Apply(myChanges->Apply(neighbour));
        return !changed.IsNull() && changed.ShapeType() == TopAbs_FACE &&
               AlgoFix_FaceFault(TopoDS::Face(changed)).empty();
    });
}

bool AlgoFix_Rebuilder::RebuildIfTighter(const TopoDS_Face& face, const AlgoFix_Shapes& originals,
                                         const AlgoFix_Tolerances& others)
{
    const double present = LargestTolerance(face);
    const std::vector<AlgoFix_Shapes> loops = SourceLoops(face, originals);

    Attempt before;
    for (TopExp_Explorer edge(face, TopAbs_EDGE); edge.More(); edge.Next())
        before.states.emplace_back(edge.Current());
    for (const AlgoFix_Shapes& loop : loops)
        for (const TopoDS_Shape& edge : loop)
            before.states.emplace_back(edge);
    for (const auto& [shape, tolerance] : others)
        SetTolerance(shape, tolerance);

    // Once the tolerances are down to what the neighbours need, the p-curves that need more no longer fit their edges
    // and are projected anew, so one attempt does.
    const std::optional<Attempt> attempt = Heal(face, loops, true);
    if (attempt && attempt->KeepsBoundary(loops) && LargestTolerance(attempt->healed) < present &&
        KeepsArea(AreaBefore(face, {&*attempt, &before}), present, attempt->healed, myTolerance)) {
        Commit(face, *attempt, originals, loops);
        return true;
    }
    if (attempt)
        attempt->Restore();
    before.Restore();
    return false;
}

std::optional<AlgoFix_Rebuilder::Attempt>
AlgoFix_Rebuilder::Heal(const TopoDS_Face& face, const std::vector<AlgoFix_Shapes>& loops, bool keepsFitting) const
{
    const TopoDS_Face forward = TopoDS::Face(face.Oriented(TopAbs_FORWARD));
    TopLoc_Location location;
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(forward, location);
    if (!surface)
        return {};

    Attempt attempt;
    const TopTools_MapOfShape meetBadly = keepsFitting ? EdgesThatMeetBadly(loops, forward) : TopTools_MapOfShape();
    TopoDS_Face bare = TopoDS::Face(forward.EmptyCopied());
    for (const AlgoFix_Shapes& loop : loops) {
        if (loop.empty())
            continue;
        const Handle(ShapeExtend_WireData) wire = new ShapeExtend_WireData;
        for (const TopoDS_Shape& edge : loop) {
            attempt.states.emplace_back(edge);
            if (!keepsFitting || meetBadly.Contains(edge) || !AlgoFix_FitsFace(TopoDS::Edge(edge), forward))
                ForgetPCurves(TopoDS::Edge(edge), surface, location);
            wire->Add(edge);
        }
        BRep_Builder().Add(bare, wire->Wire());
    }
    if (attempt.states.empty())
        return {};

    attempt.changes = new ShapeBuild_ReShape;
    try {
        attempt.healed = HealAlone(bare, myTolerance, attempt.changes);
    } catch (const Standard_Failure&) {
        attempt.healed.Nullify();
    }
    if (attempt.healed.IsNull()) {
        attempt.Restore();
        return {};
    }
    return attempt;
}

void AlgoFix_Rebuilder::Commit(const TopoDS_Face& face, const Attempt& attempt, const AlgoFix_Shapes& originals,
                               const std::vector<AlgoFix_Shapes>& loops)
{
    AlgoFix_Shapes wires = Children(attempt.healed);
    if (attempt.healed.Orientation() == TopAbs_REVERSED)
        for (TopoDS_Shape& healedWire : wires)
            healedWire.Reverse();
    for (const EdgeState& state : attempt.states)
        myHasChanges = state.Transfer(*attempt.changes, *myChanges) || myHasChanges;
    auto& data = static_cast<BRep_TFace&>(*face.TShape());
    TopLoc_Location healedLocation;
    data.Surface(BRep_Tool::Surface(attempt.healed, healedLocation));
    data.Location(healedLocation);
    data.Tolerance(std::max(data.Tolerance(), BRep_Tool::Tolerance(attempt.healed)));
    SetChildren(face, wires);

    // Each of the file's wires gave one loop; the new wires that carry its edges stand for it.
    if (originals.size() != loops.size())
        return;
    for (std::size_t i = 0; i < originals.size(); ++i) {
        TopTools_MapOfShape edges;
        for (const TopoDS_Shape& edge : loops[i])
            edges.Add(edge.Oriented(TopAbs_FORWARD));
        AlgoFix_Shapes successors;
        for (const TopoDS_Shape& wire : wires)
            for (TopExp_Explorer edge(wire, TopAbs_EDGE); edge.More(); edge.Next())
                if (edges.Contains(edge.Current().Oriented(TopAbs_FORWARD))) {
                    successors.push_back(wire);
                    break;
                }
        Record(myHistory, originals[i], successors);
    }
}

TopoDS_Shape AlgoFix_Rebuilder::Finish(const TopoDS_Shape& shape, const AlgoFix_Shapes& inputs,
                                       BRepTools_ReShape& history)
{
    myHasChanges = false;
    const TopoDS_Shape result = myChanges->Apply(shape);
    for (const TopoDS_Shape& input : inputs) {
        AlgoFix_Shapes pieces = Pieces(history, input.Oriented(TopAbs_FORWARD));
        bool changed = false;
        for (TopoDS_Shape& piece : pieces) {
            const TopoDS_Shape next = myChanges->Apply(piece);
            changed = changed || next != piece;
            piece = next;
        }
        std::erase_if(pieces, [](const TopoDS_Shape& piece) { return piece.IsNull(); });
        if (changed)
            Record(history, input, pieces);
    }
    return result;
}

} // namespace orvek::internal
