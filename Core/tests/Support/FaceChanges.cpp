#include <Support/FaceChanges.hpp>

#include <Support/FaceSheet.hpp>

#include <AlgoFix/AlgoFix_FaceCheck.hpp>
#include <AlgoFix/AlgoFix_Validity.hpp>
#include <Base/Base_Parallel.hpp>

#include <BRepCheck_Analyzer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <BinTools.hxx>
#include <Bnd_Box2d.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numbers>
#include <random>
#include <sstream>

namespace orvek::test {
namespace {

using Engine = std::mt19937_64;
using Change = std::optional<std::string>;

constexpr double kLeastTolerances = 0.1;
constexpr double kMostTolerances = 100.0;

//! A contact is placed to within this share of the tolerance at hand.
constexpr double kContactPrecision = 1e-3;

//! A tolerance that covers a deviation leaves this much room over it, just or with room to spare; one that just holds
//! what a vertex or an edge needs, or falls just short of it, is this near it.
constexpr double kCover = 1.001;
constexpr double kRoom = 1.1;
constexpr double kJustEnough = 1.0 + 1e-9;
constexpr double kJustShort = 1.0 - 1e-3;

//! A bent spline has at least this many poles, so that a pole away from its ends bends only a part of it.
constexpr int kBentPoles = 6;

//! Changes are tried on up to this many times as many faces as are wanted, for the changes that do not apply.
constexpr std::size_t kTriesPerChange = 8;

//! In [0, 1), from the top 53 bits of the engine, which the standard fixes on every library.
double Uniform(Engine& engine)
{
    return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}

//! An index below `count`, which is not 0.
std::size_t Pick(Engine& engine, std::size_t count)
{
    return std::min(count - 1, static_cast<std::size_t>(Uniform(engine) * static_cast<double>(count)));
}

//! An amount in tolerances, log-uniform over [0.1, 100].
double Tolerances(Engine& engine)
{
    return kLeastTolerances * std::pow(kMostTolerances / kLeastTolerances, Uniform(engine));
}

double Angle(Engine& engine)
{
    return 2 * std::numbers::pi * Uniform(engine);
}

//! The seed of one try, from the seed of the run: the finaliser of SplitMix64, so that neighbouring tries draw
//! unrelated numbers.
std::uint64_t Mix(std::uint64_t seed, std::uint64_t index)
{
    std::uint64_t mixed = seed + 0x9E3779B97F4A7C15ULL * (index + 1);
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
    return mixed ^ (mixed >> 31);
}

std::string Number(double value)
{
    std::ostringstream text;
    text << std::setprecision(3) << value;
    return text.str();
}

template <class Line, class Trimmed, class Curve>
bool IsStraight(opencascade::handle<Curve> curve)
{
    while (const auto trimmed = opencascade::handle<Trimmed>::DownCast(curve))
        curve = trimmed->BasisCurve();
    return curve->IsKind(STANDARD_TYPE(Line));
}

//! Whether the edge is a seam of the face or lies at a pole: moving it alone would part it from its other use.
bool IsSeamOrPole(const TopoDS_Edge& edge, const TopoDS_Face& face)
{
    return BRep_Tool::IsClosed(edge, face) || BRep_Tool::Degenerated(edge);
}

BRep_TEdge& DataOf(const TopoDS_Edge& edge)
{
    return static_cast<BRep_TEdge&>(*edge.TShape());
}

BRep_TVertex& DataOf(const TopoDS_Vertex& vertex)
{
    return static_cast<BRep_TVertex&>(*vertex.TShape());
}

//! Where the edge's p-curve is at its last or first parameter, and its unit tangent there as the loop runs; none where
//! the p-curve stops.
std::optional<std::pair<gp_Pnt2d, gp_Vec2d>> Heading(const TopoDS_Edge& edge, const TopoDS_Face& face, bool atLast)
{
    double first = 0.0;
    double last = 0.0;
    const Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(edge, face, first, last);
    if (!pcurve)
        return {};
    gp_Pnt2d point;
    gp_Vec2d tangent;
    pcurve->D1(atLast ? last : first, point, tangent);
    if (tangent.Magnitude() <= gp::Resolution())
        return {};
    return std::pair(point, (edge.Orientation() == TopAbs_REVERSED ? -tangent : tangent).Normalized());
}

//! The edge's tolerance left, or widened to cover how far its curves now stray from each other, just or with room to
//! spare, at random.
std::string Settle(const FaceSheet& sheet, const TopoDS_Edge& edge, Engine& engine)
{
    const std::size_t choice = Pick(engine, 3);
    if (choice == 0)
        return "its tolerance kept";
    BRep_TEdge& data = DataOf(edge);
    data.Tolerance(std::max(data.Tolerance(), (choice == 1 ? kCover : kRoom) * sheet.Deviation(edge)));
    return choice == 1 ? "its tolerance widened to its deviation"
                       : "its tolerance widened with room over its deviation";
}

//! How a change ends near the touching amount: that far short of it, on it, or that far past it.
struct Approach
{
    double side = 0.0;
    std::string phrase;
};

Approach Approached(Engine& engine)
{
    const double amount = Tolerances(engine);
    switch (Pick(engine, 3)) {
    case 0:
        return {-amount, "to " + Number(amount) + " tolerances short of touching"};
    case 1:
        return {0.0, "until it touches"};
    default:
        return {amount, Number(amount) + " tolerances past touching"};
    }
}

Bnd_Box2d BoxOf(const std::vector<FaceStrand>& strands, bool movingOnly)
{
    constexpr int kChords = 16;
    Bnd_Box2d box;
    for (const FaceStrand& strand : strands)
        for (int i = 0; i <= kChords && (strand.moves || !movingOnly); ++i)
            box.Add(strand.curve->Value(strand.first + (strand.last - strand.first) * i / kChords));
    return box;
}

double Diagonal(const Bnd_Box2d& box)
{
    return box.IsVoid() ? 0.0 : std::sqrt(box.SquareExtent());
}

gp_Pnt2d CentreOf(const Bnd_Box2d& box)
{
    double uMin = 0.0;
    double vMin = 0.0;
    double uMax = 0.0;
    double vMax = 0.0;
    box.Get(uMin, vMin, uMax, vMax);
    return {(uMin + uMax) / 2, (vMin + vMax) / 2};
}

//! The loop and the use of the strand, which `FaceSheet::Strands` makes in the order of the loops and their uses.
std::pair<std::size_t, std::size_t> OwnerOf(const FaceSheet& sheet, std::size_t strand)
{
    std::size_t loop = 0;
    while (strand >= sheet.Loops()[loop].uses.size())
        strand -= sheet.Loops()[loop++].uses.size();
    return {loop, strand};
}

//! How far the amount of a motion must go on for the contact to move `length` in space.
std::optional<double> AmountFor(const FaceSheet& sheet, const FaceStrand& strand, const FaceMotion& motion,
                                const FaceContact& contact, double length)
{
    const gp_Pnt2d base = strand.curve->Value(contact.parameter);
    const gp_Vec2d push = motion.Push(contact.parameter, base);
    const double speed = sheet.Image(base.XY() + contact.amount * push.XY(), push).Magnitude();
    if (speed <= gp::Resolution())
        return {};
    return length / speed;
}

std::string WhatIsTouched(const FaceSheet& sheet, const FaceContact& contact)
{
    const std::size_t loop = OwnerOf(sheet, contact.strand).first;
    const std::size_t other = OwnerOf(sheet, contact.other).first;
    if (contact.other == contact.strand)
        return "itself";
    if (other == loop)
        return "another edge of its loop";
    return sheet.Loops()[other].isOuter ? "the outer loop" : "another inner loop";
}

//! The line through the ends of the curves, one of them moved, over a range that starts or ends as before.
std::optional<EdgeCurves> Restraightened(const EdgeCurves& curves, bool atLast, const gp_Vec2d& move,
                                         const gp_Vec& lift)
{
    const double kept = atLast ? curves.first : curves.last;
    const double moved = atLast ? curves.last : curves.first;
    const gp_Pnt fixedEnd = curves.curve->Value(kept);
    const gp_Pnt movedEnd =
        curves.curve->Value(moved).Translated(lift.Transformed(curves.location.Transformation().Inverted()));
    const double length = fixedEnd.Distance(movedEnd);
    if (length <= gp::Resolution())
        return {};

    EdgeCurves result = curves;
    result.first = atLast ? curves.first : curves.last - length;
    result.last = atLast ? curves.first + length : curves.last;
    const gp_Dir along(atLast ? gp_Vec(fixedEnd, movedEnd) : gp_Vec(movedEnd, fixedEnd));
    const gp_Pnt start = atLast ? fixedEnd : movedEnd;
    result.curve = new Geom_Line(start.Translated(-result.first * gp_Vec(along)), along);
    if (!curves.isStored)
        return result;

    const gp_Pnt2d fixedUV = curves.pcurve->Value(kept);
    const gp_Pnt2d movedUV = curves.pcurve->Value(moved).Translated(move);
    if (fixedUV.Distance(movedUV) <= gp::Resolution())
        return {};
    const gp_Dir2d alongUV(atLast ? gp_Vec2d(fixedUV, movedUV) : gp_Vec2d(movedUV, fixedUV));
    const gp_Pnt2d startUV = atLast ? fixedUV : movedUV;
    result.pcurve = new Geom2d_Line(startUV.Translated(-result.first * gp_Vec2d(alongUV)), alongUV);
    return result;
}

//! The curves with one end, the last if `atLast` and else the first, moved by `move` on the face and `lift` in space.
std::optional<EdgeCurves> MovedEnd(const FaceSheet& sheet, const EdgeCurves& curves, bool atLast, const gp_Vec2d& move,
                                   const gp_Vec& lift, double tolerance)
{
    if (sheet.IsPlane() && IsStraight<Geom_Line, Geom_TrimmedCurve>(curves.curve) &&
        (!curves.isStored || IsStraight<Geom2d_Line, Geom2d_TrimmedCurve>(curves.pcurve)))
        return Restraightened(curves, atLast, move, lift);
    std::optional<EdgeSplines> splines = sheet.Splines(curves, tolerance);
    if (!splines)
        return {};
    MovePole(*splines, atLast ? splines->curve->NbPoles() : 1, move, lift, curves.location);
    return EdgeCurves{splines->curve, curves.location, splines->pcurve, curves.isStored, curves.first, curves.last};
}

//! The edge that ends at a corner, with the curves and the end that the loop reaches the corner by.
struct Arrival
{
    const FaceUse& use;
    const EdgeCurves& curves;
    bool atLast = false;
};

//! Where the loop turns at a corner on the face, and the unit directions in which it arrives and leaves.
struct Turn
{
    gp_Pnt2d corner;
    gp_Vec2d arrival;
    gp_Vec2d onward;
};

//! The curve in space of the edge drawn back from its corner while its p-curve stays, and the neighbour's start moved
//! back along the edge and across it, each within the vertex: the p-curves cross beside the corner, where the edge's
//! curve in space lies farther from it than its p-curve does, by as far as it was drawn back.
Change PartedCorner(const FaceSheet& sheet, const Arrival& edge, const FaceUse& next, const Turn& turn, Engine& engine)
{
    const std::optional<EdgeCurves> neighbour = sheet.Curves(next.edge);
    if (!edge.curves.isStored || !neighbour || IsSeamOrPole(next.edge, sheet.Face()))
        return {};
    const double tolerance = BRep_Tool::Tolerance(edge.use.end);
    const double back = Uniform(engine);
    const double before = Uniform(engine);
    const double below = Uniform(engine);
    // Across the edge, towards the side that the neighbour leaves to.
    const gp_Vec2d towards =
        gp_Vec2d(-turn.arrival.Y(), turn.arrival.X()) * (turn.arrival.Crossed(turn.onward) >= 0 ? 1.0 : -1.0);
    const gp_Vec2d drawnBack = sheet.Reach(turn.corner, -turn.arrival, back * tolerance);
    const gp_Vec2d start = sheet.Reach(turn.corner, -turn.arrival, before * tolerance) +
                           sheet.Reach(turn.corner, -towards, below * tolerance);
    const std::optional<EdgeCurves> shorter =
        MovedEnd(sheet, edge.curves, edge.atLast, gp_Vec2d(), sheet.Image(turn.corner, drawnBack),
                 BRep_Tool::Tolerance(edge.use.edge));
    const std::optional<EdgeCurves> moved =
        MovedEnd(sheet, *neighbour, next.edge.Orientation() == TopAbs_REVERSED, start, sheet.Image(turn.corner, start),
                 BRep_Tool::Tolerance(next.edge));
    if (!shorter || !moved)
        return {};
    sheet.Replace(edge.use.edge, *shorter);
    sheet.Replace(next.edge, *moved);
    return "the curve in space of an edge drawn back " + Number(back) + " tolerances from its corner, " +
           Settle(sheet, edge.use.edge, engine) + ", and its neighbour's start moved " + Number(before) +
           " tolerances back along it and " + Number(below) + " across it, " + Settle(sheet, next.edge, engine);
}

Change MovedCorner(const FaceSheet& sheet, Engine& engine)
{
    std::vector<std::pair<const FaceLoop*, std::size_t>> corners;
    for (const FaceLoop& loop : sheet.Loops())
        for (std::size_t i = 0; loop.uses.size() > 1 && i < loop.uses.size(); ++i)
            corners.emplace_back(&loop, i);
    if (corners.empty())
        return {};
    const auto [loop, index] = corners[Pick(engine, corners.size())];
    const FaceUse& use = loop->uses[index];
    const FaceUse& next = loop->uses[(index + 1) % loop->uses.size()];
    const std::optional<EdgeCurves> curves = sheet.Curves(use.edge);
    if (!curves || !use.end.IsSame(next.start) || IsSeamOrPole(use.edge, sheet.Face()))
        return {};

    const bool atLast = use.edge.Orientation() != TopAbs_REVERSED;
    const auto arriving = Heading(use.edge, sheet.Face(), atLast);
    const auto leaving = Heading(next.edge, sheet.Face(), next.edge.Orientation() == TopAbs_REVERSED);
    if (!arriving || !leaving)
        return {};
    const auto& [corner, arrival] = *arriving;
    const gp_Vec2d& onward = leaving->second;
    // Across the neighbour, away from the side that the edge comes from.
    const gp_Vec2d across = gp_Vec2d(-onward.Y(), onward.X()) * (onward.Crossed(arrival) >= 0 ? 1.0 : -1.0);

    // Where the curves part, a contact beside the corner lies elsewhere on the surface than on the curve in space.
    const struct
    {
        bool onFace;
        bool inSpace;
        const char* phrase;
    } parts[] = {{true, true, ""}, {true, false, ", its p-curve only"}, {false, true, ", its curve in space only"}};
    const bool isParted = Pick(engine, 2) == 0;
    const auto& part = parts[Pick(engine, std::size(parts))];
    // A vertex much wider than the edges that meet at it, as bending a corner onto it leaves it, lets the analyzer
    // find a crossing along the neighbour that the vertex's tolerance would cover.
    std::string widened;
    if (isParted || Pick(engine, 2) == 0) {
        const double spread = std::pow(10.0, 2.0 * Uniform(engine));
        DataOf(use.end).Tolerance(spread * BRep_Tool::Tolerance(use.end));
        widened = ", its vertex widened " + Number(spread) + " times";
    }
    if (isParted) {
        const Change parted = PartedCorner(sheet, {use, *curves, atLast}, next, {corner, arrival, onward}, engine);
        return parted ? *parted + widened : parted;
    }
    if (!part.inSpace && !curves->isStored)
        return {};
    const double tolerance = BRep_Tool::Tolerance(use.end);
    const double along = Tolerances(engine);
    const double aside = Tolerances(engine);
    const gp_Vec2d onNeighbour = sheet.Reach(corner, onward, along * tolerance);
    const gp_Vec2d pastNeighbour = sheet.Reach(corner, across, aside * tolerance);
    const gp_Vec2d onItself = sheet.Reach(corner, arrival, along * tolerance);
    const std::string alongIt = Number(along) + " tolerances along its neighbour";
    const std::pair<gp_Vec2d, std::string> moves[] = {
        {onNeighbour, "moved " + alongIt},
        {onNeighbour + pastNeighbour, "moved " + alongIt + " and " + Number(aside) + " past it"},
        {onNeighbour - pastNeighbour, "moved " + alongIt + " and " + Number(aside) + " short of it"},
        {onItself, "run on " + Number(along) + " tolerances past its corner"},
        {-onItself, "drawn back " + Number(along) + " tolerances from its corner"},
    };
    const auto& [move, what] = moves[Pick(engine, std::size(moves))];
    const std::optional<EdgeCurves> moved =
        MovedEnd(sheet, *curves, atLast, part.onFace ? move : gp_Vec2d(),
                 part.inSpace ? sheet.Image(corner, move) : gp_Vec(), BRep_Tool::Tolerance(use.edge));
    if (!moved)
        return {};
    sheet.Replace(use.edge, *moved);
    return "the end of an edge " + what + part.phrase + widened + ", " + Settle(sheet, use.edge, engine);
}

Change MovedVertex(const FaceSheet& sheet, Engine& engine)
{
    TopTools_IndexedMapOfShape vertices;
    TopExp::MapShapes(sheet.Face(), TopAbs_VERTEX, vertices);
    if (vertices.IsEmpty())
        return {};
    const TopoDS_Vertex vertex = TopoDS::Vertex(vertices(1 + static_cast<int>(Pick(engine, vertices.Size()))));
    const double amount = Tolerances(engine);
    const double z = 2 * Uniform(engine) - 1;
    const double angle = Angle(engine);
    const double across = std::sqrt(std::max(0.0, 1 - z * z));
    const gp_Vec direction(across * std::cos(angle), across * std::sin(angle), z);
    const gp_Pnt moved = BRep_Tool::Pnt(vertex).Translated(direction * amount * BRep_Tool::Tolerance(vertex));
    BRep_Builder().UpdateVertex(vertex, moved, DataOf(vertex).Tolerance());
    return "moved " + Number(amount) + " tolerances off its edges";
}

//! A tolerance shrunk to a share of what it was, or to just what it needs, or to just short of that.
std::string Shrink(double& tolerance, double need, Engine& engine)
{
    switch (Pick(engine, 4)) {
    case 0:
        tolerance = std::min(tolerance, kJustEnough * need);
        return "just to what it needs";
    case 1:
        tolerance = std::min(tolerance, kJustShort * need);
        return "just under what it needs";
    default: {
        const double share = 0.1 + 0.9 * Uniform(engine);
        tolerance *= share;
        return "to " + Number(share) + " of it";
    }
    }
}

Change ShrunkTolerances(const FaceSheet& sheet, Engine& engine)
{
    std::vector<const FaceUse*> uses;
    for (const FaceLoop& loop : sheet.Loops())
        for (const FaceUse& use : loop.uses)
            if (!BRep_Tool::Degenerated(use.edge))
                uses.push_back(&use);
    if (uses.empty())
        return {};
    const FaceUse& use = *uses[Pick(engine, uses.size())];

    BRep_TEdge& edge = DataOf(use.edge);
    double tolerance = edge.Tolerance();
    std::string what = "tolerances shrunk: the edge's " + Shrink(tolerance, sheet.Deviation(use.edge), engine);
    edge.Tolerance(tolerance);
    std::vector<TopoDS_Vertex> vertices = {use.start};
    if (!use.end.IsSame(use.start))
        vertices.push_back(use.end);
    for (const TopoDS_Vertex& vertex : vertices) {
        tolerance = DataOf(vertex).Tolerance();
        what += ", a vertex's " + Shrink(tolerance, sheet.Need(vertex), engine);
        DataOf(vertex).Tolerance(tolerance);
    }
    return what;
}

//! Whether the loop shares no vertex with another, and has no seam or edge at a pole: then it can move alone.
bool StandsAlone(const FaceSheet& sheet, std::size_t chosen)
{
    TopTools_IndexedMapOfShape own;
    TopExp::MapShapes(sheet.Loops()[chosen].wire, TopAbs_VERTEX, own);
    for (std::size_t i = 0; i < sheet.Loops().size(); ++i)
        for (const FaceUse& use : sheet.Loops()[i].uses)
            if (i == chosen ? IsSeamOrPole(use.edge, sheet.Face()) : own.Contains(use.start) || own.Contains(use.end))
                return false;
    return true;
}

gp_Vec2d ShiftDirection(const FaceSheet& sheet, const gp_Pnt2d& uv, Engine& engine)
{
    const double sense = Pick(engine, 2) == 0 ? 1.0 : -1.0;
    switch (sheet.Motions()) {
    case FaceSheet::Rigidity::AlongU:
        return {sense, 0.0};
    case FaceSheet::Rigidity::AlongV:
        return {0.0, sense};
    default:
        return sheet.Direction(uv, Angle(engine));
    }
}

//! Moves the loop: its p-curves by `onFace`, and its curves and vertices by `inSpace` where that is given.
bool MoveLoop(const FaceSheet& sheet, const FaceLoop& loop, const gp_Trsf2d& onFace,
              const std::optional<gp_Trsf>& inSpace)
{
    for (const FaceUse& use : loop.uses) {
        const std::optional<EdgeCurves> curves = sheet.Curves(use.edge);
        const std::optional<EdgeCurves> moved = curves ? Moved(*curves, onFace, inSpace) : std::nullopt;
        if (!moved)
            return false;
        sheet.Replace(use.edge, *moved);
    }
    if (!inSpace)
        return true;
    TopTools_IndexedMapOfShape vertices;
    TopExp::MapShapes(loop.wire, TopAbs_VERTEX, vertices);
    for (int i = 1; i <= vertices.Extent(); ++i) {
        const TopoDS_Vertex& vertex = TopoDS::Vertex(vertices(i));
        BRep_Builder().UpdateVertex(vertex, BRep_Tool::Pnt(vertex).Transformed(*inSpace), DataOf(vertex).Tolerance());
    }
    return true;
}

Change MovedLoop(const FaceSheet& sheet, Engine& engine)
{
    std::vector<std::size_t> inner;
    for (std::size_t i = 0; i < sheet.Loops().size(); ++i)
        if (!sheet.Loops()[i].isOuter)
            inner.push_back(i);
    if (sheet.Loops().size() < 2 || inner.empty())
        return {};
    const std::size_t chosen = inner[Pick(engine, inner.size())];
    std::vector<FaceStrand> strands = sheet.Strands();
    if (strands.empty() || !StandsAlone(sheet, chosen))
        return {};
    for (std::size_t i = 0; i < strands.size(); ++i)
        strands[i].moves = OwnerOf(sheet, i).first == chosen;

    const Bnd_Box2d moving = BoxOf(strands, true);
    const gp_Pnt2d centre = CentreOf(moving);
    const bool scales = sheet.IsPlane() && Pick(engine, 2) == 0;
    FaceMotion motion{scales ? FaceMotion::Kind::Scale : FaceMotion::Kind::Shift, {}, centre, nullptr};
    if (!scales)
        motion.direction = ShiftDirection(sheet, centre, engine);
    const double reach = 2 * Diagonal(BoxOf(strands, false));
    const double most = scales ? reach / std::max(Diagonal(moving), gp::Resolution()) : reach;
    double least = Precision::Infinite();
    for (const FaceUse& use : sheet.Loops()[chosen].uses)
        least = std::min(least, BRep_Tool::Tolerance(use.edge));
    const auto contact = FindContact(strands, motion, most, kContactPrecision * least / sheet.MostSpeed(centre));
    if (!contact)
        return {};

    const auto [loop, use] = OwnerOf(sheet, contact->strand);
    const double tolerance = BRep_Tool::Tolerance(sheet.Loops()[loop].uses[use].edge);
    const Approach approach = Approached(engine);
    const auto oneTolerance = AmountFor(sheet, strands[contact->strand], motion, *contact, tolerance);
    if (!oneTolerance)
        return {};
    const double amount = contact->amount + approach.side * *oneTolerance;
    gp_Trsf2d onFace;
    std::optional<gp_Trsf> inSpace;
    if (scales) {
        onFace.SetScale(centre, 1 + amount);
        inSpace.emplace().SetScale(sheet.Point(centre), 1 + amount);
    } else {
        onFace.SetTranslation(amount * motion.direction);
        inSpace = sheet.RigidShift(centre, amount * motion.direction);
    }
    if (!MoveLoop(sheet, sheet.Loops()[chosen], onFace, inSpace))
        return {};
    return std::string(scales ? "scaled " : "shifted ") + approach.phrase + " " + WhatIsTouched(sheet, *contact) +
           (inSpace ? "" : ", its p-curves only");
}

//! The bent spline with the pole at (1, 0) and all others at the origin: its x is the share of the pole in each point.
Handle(Geom2d_BSplineCurve) ShareOf(const Geom2d_BSplineCurve& spline, int pole)
{
    const auto share = Handle(Geom2d_BSplineCurve)::DownCast(spline.Copy());
    for (int i = 1; i <= share->NbPoles(); ++i)
        share->SetPole(i, i == pole ? gp_Pnt2d(1, 0) : gp_Pnt2d(0, 0));
    return share;
}

//! The parameter where the pole has most say: the mean of the knots after its first, as many as the degree.
double GrevilleOf(const Geom2d_BSplineCurve& spline, int pole)
{
    const TColStd_Array1OfReal& knots = spline.KnotSequence();
    double sum = 0.0;
    for (int k = 1; k <= spline.Degree(); ++k)
        sum += knots(knots.Lower() + pole - 1 + k);
    return sum / spline.Degree();
}

Change Bent(const FaceSheet& sheet, Engine& engine)
{
    std::vector<FaceStrand> strands = sheet.Strands();
    if (strands.empty())
        return {};
    const std::size_t index = Pick(engine, strands.size());
    const auto [loop, use] = OwnerOf(sheet, index);
    const TopoDS_Edge& edge = sheet.Loops()[loop].uses[use].edge;
    const std::optional<EdgeCurves> curves = sheet.Curves(edge);
    if (!curves || IsSeamOrPole(edge, sheet.Face()))
        return {};
    const double tolerance = BRep_Tool::Tolerance(edge);
    std::optional<EdgeSplines> splines = sheet.Splines(*curves, tolerance);
    if (!splines)
        return {};
    Refine(*splines, kBentPoles);

    const int poles = splines->pcurve->NbPoles();
    const int pole = 2 + static_cast<int>(Pick(engine, static_cast<std::size_t>(poles - 2)));
    const gp_Pnt2d at = splines->pcurve->Value(GrevilleOf(*splines->pcurve, pole));
    FaceMotion motion{FaceMotion::Kind::Bend, sheet.Direction(at, Angle(engine)), {}, ShareOf(*splines->pcurve, pole)};
    strands[index].curve = splines->pcurve;
    strands[index].moves = true;
    const double most = 4 * Diagonal(BoxOf(strands, false));
    const double precision = kContactPrecision * tolerance / sheet.MostSpeed(at);
    std::optional<FaceContact> contact = FindContact(strands, motion, most, precision);
    if (!contact) {
        motion.direction.Reverse();
        contact = FindContact(strands, motion, most, precision);
    }
    if (!contact)
        return {};

    const Approach approach = Approached(engine);
    const auto oneTolerance = AmountFor(sheet, strands[index], motion, *contact, tolerance);
    if (!oneTolerance)
        return {};
    const gp_Vec2d push = (contact->amount + approach.side * *oneTolerance) * motion.direction;
    MovePole(*splines, pole, push, sheet.Image(at, push), curves->location);
    sheet.Replace(edge,
                  {splines->curve, curves->location, splines->pcurve, curves->isStored, curves->first, curves->last});
    return "pole " + std::to_string(pole) + " of " + std::to_string(poles) + " of an edge pushed " + approach.phrase +
           " " + WhatIsTouched(sheet, *contact) + ", " + Settle(sheet, edge, engine);
}

//! Within the share of a period of a whole number of them.
bool IsWholePeriods(double shift, double period)
{
    return std::abs(shift / period - std::round(shift / period)) <= 1e-12;
}

//! The curve with the same points at parameters `shift` further on: a line from an origin moved back along it, a
//! spline with its knots moved on, or a curve that repeats itself after as many periods; none for other curves.
template <class Curve, class Line, class Spline>
opencascade::handle<Curve> Shifted(const opencascade::handle<Curve>& curve, double shift)
{
    if (const auto line = opencascade::handle<Line>::DownCast(curve))
        return new Line(line->Value(-shift), line->Position().Direction());
    if (curve->IsPeriodic() && IsWholePeriods(shift, curve->Period()))
        return curve;
    const auto spline = opencascade::handle<Spline>::DownCast(curve);
    if (!spline)
        return {};
    const auto copy = opencascade::handle<Spline>::DownCast(spline->Copy());
    TColStd_Array1OfReal knots(copy->Knots());
    for (double& knot : knots)
        knot += shift;
    copy->SetKnots(knots);
    return copy.get();
}

//! A straight p-curve turned about its point at `at` by the angle.
Handle(Geom2d_Curve) Turned(const Handle(Geom2d_Curve) & pcurve, double at, double angle)
{
    const auto line = Handle(Geom2d_Line)::DownCast(pcurve);
    if (!line)
        return {};
    const gp_Pnt2d pivot = line->Value(at);
    const gp_Dir2d direction = line->Direction().Rotated(angle);
    return new Geom2d_Line(pivot.Translated(-at * gp_Vec2d(direction)), direction);
}

Change MovedFar(const FaceSheet& sheet, Engine& engine)
{
    std::vector<const FaceUse*> uses;
    for (const FaceLoop& loop : sheet.Loops())
        for (const FaceUse& use : loop.uses)
            if (!IsSeamOrPole(use.edge, sheet.Face()))
                uses.push_back(&use);
    if (uses.empty())
        return {};
    const TopoDS_Edge& edge = uses[Pick(engine, uses.size())]->edge;
    const std::optional<EdgeCurves> curves = sheet.Curves(edge);
    if (!curves)
        return {};

    // As far from the edge as thousands of its lengths up to ten million of them, and for a circle in whole turns.
    const double lengths = std::pow(10.0, 3.0 + 4.0 * Uniform(engine));
    double shift = lengths * (curves->last - curves->first) * (Pick(engine, 2) == 0 ? 1.0 : -1.0);
    if (curves->curve->IsPeriodic())
        shift = curves->curve->Period() * std::max(1.0, std::round(std::abs(shift) / curves->curve->Period()));
    EdgeCurves far = *curves;
    far.curve = Shifted<Geom_Curve, Geom_Line, Geom_BSplineCurve>(curves->curve, shift);
    far.pcurve = curves->isStored ? Shifted<Geom2d_Curve, Geom2d_Line, Geom2d_BSplineCurve>(curves->pcurve, shift)
                                  : curves->pcurve;
    far.first += shift;
    far.last += shift;
    if (!far.curve || !far.pcurve)
        return {};
    std::string what = "the parameters of an edge moved " + Number(lengths) + " of its lengths from its origin";
    // The analyzer takes a straight p-curve within a hair of an axis for the line along the axis.
    if (curves->isStored && Pick(engine, 2) == 0) {
        const double angle = std::pow(10.0, -14.0 + 4.0 * Uniform(engine));
        far.pcurve = Turned(far.pcurve, far.first, angle);
        if (!far.pcurve)
            return {};
        what += ", its p-curve turned by " + Number(angle);
    }
    sheet.Replace(edge, far);
    return what + ", " + Settle(sheet, edge, engine);
}

Change Changed(const FaceSheet& sheet, FaceChange change, Engine& engine)
{
    switch (change) {
    case FaceChange::Corner:
        return MovedCorner(sheet, engine);
    case FaceChange::Vertex:
        return Pick(engine, 2) == 0 ? MovedVertex(sheet, engine) : ShrunkTolerances(sheet, engine);
    case FaceChange::InnerLoop:
        return MovedLoop(sheet, engine);
    case FaceChange::Bend:
        return Bent(sheet, engine);
    case FaceChange::Far:
        return MovedFar(sheet, engine);
    }
    return {};
}

struct ChangedFace
{
    TopoDS_Face face; //!< null where the change does not apply to the face, or fails
    FaceChange change = FaceChange::Corner;
    std::string what; //!< what was done, with its amounts in tolerances
};

//! The copy, changed with every number drawn from the engine.
ChangedFace ChangeCopy(const TopoDS_Face& copy, FaceChange change, Engine& engine)
{
    try {
        if (copy.IsNull())
            return {{}, change, {}};
        const FaceSheet sheet(copy);
        const Change what = sheet.IsLoaded() ? Changed(sheet, change, engine) : std::nullopt;
        if (!what)
            return {{}, change, {}};
        return {copy, change, *what};
    } catch (const Standard_Failure&) {
        return {{}, change, {}};
    }
}

//! What became of one try.
struct Outcome
{
    bool isChanged = false;
    bool isRejected = false;
    bool isDoubted = false;
    bool isCleared = false; //!< doubted, and then taken for valid without the analyzer's full verdict
    FaceChange change = FaceChange::Corner;
    std::string description;
};

Outcome Judge(const std::string& saved, std::uint64_t seed)
{
    Engine engine(seed);
    const FaceChange change = kFaceChanges[Pick(engine, kFaceChanges.size())];
    try {
        const ChangedFace changed = ChangeCopy(RestoredFace(saved), change, engine);
        if (changed.face.IsNull())
            return {};
        Outcome outcome;
        outcome.isChanged = true;
        outcome.isRejected = !BRepCheck_Analyzer(changed.face).IsValid();
        outcome.isDoubted = !internal::AlgoFix_LooksValid(changed.face);
        outcome.change = change;
        if (!outcome.isRejected)
            return outcome;
        // The repair asks the analyzer about a face in doubt, but only its test of self-intersection where the doubt
        // is how curves meet at corners; that must not clear what the analyzer as a whole rejects.
        if (outcome.isDoubted && internal::AlgoFix_FaceFault(changed.face).empty())
            outcome.isCleared = true;
        if (!outcome.isDoubted || outcome.isCleared)
            outcome.description = std::string(NameOf(change)) + ": " + changed.what + ": " +
                                  internal::AlgoFix_Fault(changed.face) +
                                  (outcome.isCleared ? ", doubted but cleared at its corners" : "");
        return outcome;
    } catch (const Standard_Failure&) {
        return {};
    }
}

void Count(FaceCheckFigures& figures, Outcome& outcome, std::pair<std::size_t, std::size_t> drawn)
{
    const auto kind = static_cast<std::size_t>(outcome.change);
    ++figures.changed;
    ++figures.changedBy[kind];
    figures.rejected += outcome.isRejected;
    figures.rejectedBy[kind] += outcome.isRejected;
    figures.doubted += outcome.isDoubted;
    if (!outcome.isRejected || (outcome.isDoubted && !outcome.isCleared))
        return;
    ++figures.missed;
    ++figures.missedBy[kind];
    figures.misses.push_back({drawn.first, drawn.second, std::move(outcome.description)});
}

} // namespace

const char* NameOf(FaceChange change)
{
    switch (change) {
    case FaceChange::Corner:
        return "corner";
    case FaceChange::Vertex:
        return "vertex";
    case FaceChange::InnerLoop:
        return "inner loop";
    case FaceChange::Bend:
        return "bend";
    case FaceChange::Far:
        return "far";
    }
    return "";
}

std::string SavedFace(const TopoDS_Face& face)
{
    try {
        std::ostringstream saved(std::ios::binary);
        BinTools::Write(face, saved);
        return saved.str();
    } catch (const Standard_Failure&) {
        return {};
    }
}

TopoDS_Face RestoredFace(const std::string& saved)
{
    try {
        std::istringstream stream(saved, std::ios::binary);
        TopoDS_Shape shape;
        BinTools::Read(shape, stream);
        return !shape.IsNull() && shape.ShapeType() == TopAbs_FACE ? TopoDS::Face(shape) : TopoDS_Face();
    } catch (const Standard_Failure&) {
        return {};
    }
}

FaceCheckFigures CheckChangedFaces(const std::vector<std::vector<TopoDS_Face>>& groups, std::size_t count,
                                   std::uint64_t seed, bool parallel)
{
    std::vector<std::size_t> drawn;
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (!groups[i].empty())
            drawn.push_back(i);
    FaceCheckFigures figures;
    if (drawn.empty())
        return figures;
    const auto faceOf = [&](std::size_t item) {
        const std::size_t group = drawn[item % drawn.size()];
        return std::pair(group, item / drawn.size() % groups[group].size());
    };

    // Each face is saved once, when first drawn, and each try restores a copy of its own.
    std::vector<std::vector<std::string>> saved(groups.size());
    std::vector<std::vector<char>> isSaved(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        saved[i].resize(groups[i].size());
        isSaved[i].resize(groups[i].size());
    }
    const std::size_t mostTries = kTriesPerChange * count;
    for (std::size_t tried = 0; figures.changed < count && tried < mostTries;) {
        const std::size_t wanted = count - figures.changed;
        const std::size_t batch = std::min(wanted + wanted / 2 + 16, mostTries - tried);
        std::vector<std::pair<std::size_t, std::size_t>> unsaved;
        for (std::size_t i = 0; i < batch; ++i)
            if (const auto [group, face] = faceOf(tried + i); !isSaved[group][face]) {
                isSaved[group][face] = true;
                unsaved.emplace_back(group, face);
            }
        internal::Base_ParallelFor(parallel, unsaved.size(), [&](std::size_t i) {
            const auto [group, face] = unsaved[i];
            saved[group][face] = SavedFace(groups[group][face]);
        });

        std::vector<Outcome> outcomes(batch);
        internal::Base_ParallelFor(parallel, batch, [&](std::size_t i) {
            const auto [group, face] = faceOf(tried + i);
            outcomes[i] = Judge(saved[group][face], Mix(seed, tried + i));
        });
        for (std::size_t i = 0; i < batch && figures.changed < count; ++i)
            if (outcomes[i].isChanged)
                Count(figures, outcomes[i], faceOf(tried + i));
        tried += batch;
    }
    return figures;
}

} // namespace orvek::test
