#include <AlgoFix/AlgoFix_LoopCrossings.hpp>

#include <AlgoFix/AlgoFix_Limits.hpp>

#include <BRep_Tool.hxx>
#include <Precision.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>

namespace orvek::internal {
namespace {

using namespace AlgoFix_Limits;

//! Sides per span of a curved coedge. The polygon of a circle then strays from it by less than a tenth of
//! `kCoincidentShare` of its diameter, so that loops which touch do not seem to cross.
constexpr int kDensity = 16;

//! Maps the face's box in the parameter plane onto the unit square, so that a share of its range is a distance.
class Scale
{
public:
    Scale(const gp_XY& min, const gp_XY& max) : myMin(min), myRange(max - min) {}

    bool IsFlat() const { return !(myRange.X() > 0.0 && myRange.Y() > 0.0); }
    double Share(int axis, double length) const { return length / myRange.Coord(axis); }
    gp_XY Offset(const gp_XY& offset) const { return {Share(kAxisU, offset.X()), Share(kAxisV, offset.Y())}; }
    gp_XY Place(const gp_XY& uv) const { return Offset(uv - myMin); }
    double Level(int axis, double value) const { return Share(axis, value - myMin.Coord(axis)); }

private:
    gp_XY myMin, myRange;
};

//! A loop in the scaled plane: as a rough polygon of a side per span, and once another loop comes near it, as a
//! fine one.
struct Track
{
    const AlgoFix_Loop* loop = nullptr;
    std::size_t index = 0; //!< of the loop; a loop that reaches past the first period is tracked again a period away
    std::size_t region = 0;
    gp_XY shift;
    AlgoFix_Outline rough;
    double roughError = 0.0; //!< how far the rough polygon may stray from the loop
    std::optional<AlgoFix_Outline> fine;
};

struct Box
{
    gp_XY min, max;
    std::size_t index = 0;
};

bool Overlap(const Box& one, const Box& other, double margin)
{
    return one.min.X() <= other.max.X() + margin && other.min.X() <= one.max.X() + margin &&
           one.min.Y() <= other.max.Y() + margin && other.min.Y() <= one.max.Y() + margin;
}

//! Calls `visit(i, j)` for each box i of `one` and j of `other` that are no farther than `margin` apart, until it
//! returns true. Returns whether it did.
template <typename Visit>
bool VisitOverlaps(std::vector<Box> one, std::vector<Box> other, double margin, const Visit& visit)
{
    const auto byLeft = [](const Box& a, const Box& b) { return a.min.X() < b.min.X(); };
    std::sort(one.begin(), one.end(), byLeft);
    std::sort(other.begin(), other.end(), byLeft);

    // Each pair is visited once, from the box that starts farther left.
    const auto sweep = [margin, &visit](const Box& box, const std::vector<Box>& boxes, std::size_t from, bool isOne) {
        for (std::size_t k = from; k < boxes.size() && boxes[k].min.X() <= box.max.X() + margin; ++k)
            if (Overlap(box, boxes[k], margin) &&
                (isOne ? visit(box.index, boxes[k].index) : visit(boxes[k].index, box.index)))
                return true;
        return false;
    };
    std::size_t i = 0, j = 0;
    while (i < one.size() && j < other.size()) {
        const bool isOneFirst = one[i].min.X() <= other[j].min.X();
        if (isOneFirst ? sweep(one[i], other, j, true) : sweep(other[j], one, i, false))
            return true;
        ++(isOneFirst ? i : j);
    }
    return false;
}

Box BoxOf(const AlgoFix_Outline& outline)
{
    return {outline.min, outline.max};
}

//! The sides of the outline that come within `margin` of the box.
std::vector<Box> SidesNear(const AlgoFix_Outline& outline, const Box& box, double margin)
{
    std::vector<Box> sides;
    for (std::size_t i = 0; i + 1 < outline.points.size(); ++i) {
        const gp_XY& from = outline.points[i];
        const gp_XY& to = outline.points[i + 1];
        const Box side{{std::min(from.X(), to.X()), std::min(from.Y(), to.Y())},
                       {std::max(from.X(), to.X()), std::max(from.Y(), to.Y())},
                       i};
        if (Overlap(side, box, margin))
            sides.push_back(side);
    }
    return sides;
}

//! The signed distance of the point from the line through a side, positive on its left. A side without length has
//! no line, and gives the distance from its place.
double Side(const gp_XY& from, const gp_XY& to, const gp_XY& point)
{
    const double length = (to - from).Modulus();
    return length > 0.0 ? (to - from).Crossed(point - from) / length : (point - from).Modulus();
}

double Distance(const gp_XY& point, const gp_XY& from, const gp_XY& to)
{
    const gp_XY along = to - from;
    const double squared = along.SquareModulus();
    const double fraction = squared > 0.0 ? std::clamp((point - from).Dot(along) / squared, 0.0, 1.0) : 0.0;
    return (from + along * fraction - point).Modulus();
}

enum class Meeting
{
    Apart,
    Near,  //!< the sides come within the distance of each other
    Across //!< each passes through the other, with its ends farther than the distance from the other's line
};

Meeting Meet(const gp_XY& p0, const gp_XY& p1, const gp_XY& q0, const gp_XY& q1, double near)
{
    const double p0Side = Side(q0, q1, p0), p1Side = Side(q0, q1, p1);
    const double q0Side = Side(p0, p1, q0), q1Side = Side(p0, p1, q1);
    const auto isAcross = [near](double one, double other) {
        return (one > near && other < -near) || (one < -near && other > near);
    };
    if (isAcross(p0Side, p1Side) && isAcross(q0Side, q1Side))
        return Meeting::Across;
    if (p0Side * p1Side <= 0.0 && q0Side * q1Side <= 0.0)
        return Meeting::Near;
    const double closest =
        std::min({Distance(p0, q0, q1), Distance(p1, q0, q1), Distance(q0, p0, p1), Distance(q1, p0, p1)});
    return closest <= near ? Meeting::Near : Meeting::Apart;
}

bool IsFar(const gp_XY& place, const AlgoFix_Outline& a, const std::vector<Box>& sidesOfA, double near)
{
    return std::none_of(sidesOfA.begin(), sidesOfA.end(), [&](const Box& side) {
        return Distance(place, a.points[side.index], a.points[side.index + 1]) <= near;
    });
}

//! Whether b has places on both sides of a that lie farther than `near` from it. Between the places where b comes
//! near a it stays on one side, so a stretch of sides that keep away from a is looked at once, at its start; a side
//! that comes near is looked at in the middle, and a place between two such sides there.
bool ChangesSide(const AlgoFix_Outline& a, const std::vector<Box>& sidesOfA, const AlgoFix_Outline& b,
                 const std::vector<bool>& isNear, double near)
{
    if (std::find(isNear.begin(), isNear.end(), true) == isNear.end())
        return false;

    bool isInside = false, isOutside = false;
    const auto lookAt = [&](const gp_XY& place) {
        (a.Contains(place) ? isInside : isOutside) = true;
        return isInside && isOutside;
    };
    const std::size_t count = isNear.size();
    for (std::size_t j = 0; j < count; ++j) {
        const gp_XY& place = b.points[j];
        const bool isAfterNear = isNear[(j + count - 1) % count];
        if (isAfterNear && (!isNear[j] || IsFar(place, a, sidesOfA, near)) && lookAt(place))
            return true;
        const gp_XY middle = (place + b.points[j + 1]) / 2;
        if (isNear[j] && IsFar(middle, a, sidesOfA, near) && lookAt(middle))
            return true;
    }
    return false;
}

//! Whether b passes through a: across a side of it, or from its inside to its outside where the two come near each
//! other, as at a vertex that they share.
bool Crosses(const AlgoFix_Outline& a, const AlgoFix_Outline& b, double near)
{
    const std::vector<Box> sidesOfA = SidesNear(a, BoxOf(b), near);
    std::vector<bool> isNear(b.points.size() - 1, false);
    const auto meet = [&](std::size_t i, std::size_t j) {
        const Meeting meeting = Meet(a.points[i], a.points[i + 1], b.points[j], b.points[j + 1], near);
        if (meeting == Meeting::Near)
            isNear[j] = true;
        return meeting == Meeting::Across;
    };
    return VisitOverlaps(sidesOfA, SidesNear(b, BoxOf(a), near), near, meet) ||
           ChangesSide(a, sidesOfA, b, isNear, near);
}

template <typename Map>
void Move(AlgoFix_Outline& outline, const Map& move)
{
    for (gp_XY& point : outline.points)
        point = move(point);
    outline.min = move(outline.min);
    outline.max = move(outline.max);
}

//! Whether the sides of a and b come within `near` of each other anywhere.
bool ComeNear(const AlgoFix_Outline& a, const AlgoFix_Outline& b, double near)
{
    return VisitOverlaps(
        SidesNear(a, BoxOf(b), near), SidesNear(b, BoxOf(a), near), near, [&](std::size_t i, std::size_t j) {
            return Meet(a.points[i], a.points[i + 1], b.points[j], b.points[j + 1], near) != Meeting::Apart;
        });
}

bool IsTracked(const AlgoFix_Loop& loop)
{
    return !loop.Winds() && !loop.coedges.empty();
}

//! None for fewer than two loops, which cannot cross. The rough polygons are still unscaled.
std::vector<Track> MakeTracks(const std::vector<AlgoFix_Region>& regions, const AlgoFix_Surface& surface)
{
    std::size_t count = 0;
    for (const AlgoFix_Region& region : regions)
        count += static_cast<std::size_t>(std::count_if(region.begin(), region.end(), IsTracked));
    if (count < 2)
        return {};

    std::vector<Track> tracks;
    for (std::size_t region = 0; region < regions.size(); ++region)
        for (const AlgoFix_Loop& loop : regions[region])
            if (IsTracked(loop))
                tracks.push_back({&loop, tracks.size(), region, {}, AlgoFix_Outline(loop, surface, 1)});
    return tracks;
}

Scale ScaleOf(const std::vector<Track>& tracks)
{
    gp_XY min = tracks.front().rough.min, max = tracks.front().rough.max;
    for (const Track& track : tracks) {
        min = {std::min(min.X(), track.rough.min.X()), std::min(min.Y(), track.rough.min.Y())};
        max = {std::max(max.X(), track.rough.max.X()), std::max(max.Y(), track.rough.max.Y())};
    }
    return {min, max};
}

//! How far the middle of a span lies from the middle of its side, at most and in the scaled plane. A loop strays from
//! its polygon by about as much.
double RoughError(const AlgoFix_Loop& loop, const AlgoFix_Surface& surface, const Scale& scale)
{
    double error = 0.0;
    for (const AlgoFix_Coedge& coedge : loop.coedges) {
        if (coedge.spans < 2)
            continue;
        const double spans = coedge.spans;
        gp_XY from = coedge.At(0.0, surface);
        for (int span = 1; span <= coedge.spans; ++span) {
            const gp_XY to = coedge.At(span / spans, surface);
            const gp_XY middle = coedge.At((span - 0.5) / spans, surface);
            error = std::max(error, scale.Offset(middle - (from + to) / 2).Modulus());
            from = to;
        }
    }
    return error;
}

void ScaleRough(Track& track, const AlgoFix_Surface& surface, const Scale& scale)
{
    Move(track.rough, [&scale](const gp_XY& point) { return scale.Place(point); });
    // Twice the estimate, since a span may bulge most away from its middle.
    track.roughError = 2.0 * RoughError(*track.loop, surface, scale);
    const gp_XY margin(track.roughError, track.roughError);
    track.rough.min -= margin;
    track.rough.max += margin;
}

const AlgoFix_Outline& Fine(Track& track, const AlgoFix_Surface& surface, const Scale& scale)
{
    if (!track.fine) {
        track.fine = AlgoFix_Outline(*track.loop, surface, kDensity);
        Move(*track.fine, [&](const gp_XY& point) { return scale.Place(point) + track.shift; });
    }
    return *track.fine;
}

//! How far apart, in the scaled plane and but for whole periods, the coedges of one vertex end. Along a pole that
//! tells nothing.
double VertexSpread(const std::vector<AlgoFix_Region>& regions, const AlgoFix_Surface& surface, const Scale& scale)
{
    std::unordered_map<const TopoDS_TShape*, gp_XY> firstPlaces;
    double spread = 0.0;
    for (const AlgoFix_Region& region : regions)
        for (const AlgoFix_Loop& loop : region) {
            if (loop.TouchesPole())
                continue;
            for (const AlgoFix_Coedge& coedge : loop.coedges)
                for (const double fraction : {0.0, 1.0}) {
                    const TopoDS_Vertex& vertex = fraction == 0.0 ? coedge.Entry().vertex : coedge.Exit().vertex;
                    if (vertex.IsNull())
                        continue;
                    const gp_XY place = coedge.At(fraction, surface);
                    const auto [first, isFirst] = firstPlaces.emplace(vertex.TShape().get(), place);
                    const gp_XY offset = place - first->second;
                    if (!isFirst)
                        spread = std::max(spread, scale.Offset(offset - surface.WholePeriods(offset)).Modulus());
                }
        }
    return spread;
}

//! Each region lies with its outer loop's centre in the first period. A loop that reaches past either end of it is
//! tracked once more a period away, where it meets the regions beyond that end.
void AddShiftedTracks(std::vector<Track>& tracks, const AlgoFix_Surface& surface, const Scale& scale)
{
    const std::size_t count = tracks.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::vector<double> shifts[2] = {{0.0}, {0.0}};
        for (const int axis : {kAxisU, kAxisV}) {
            const double period = surface.Period(axis);
            if (!(period > 0.0))
                continue;
            const double start = scale.Level(axis, surface.Min(axis));
            const double width = scale.Share(axis, period);
            if (tracks[i].rough.max.Coord(axis) > start + width)
                shifts[axis - kAxisU].push_back(-width);
            if (tracks[i].rough.min.Coord(axis) < start)
                shifts[axis - kAxisU].push_back(width);
        }
        for (const double u : shifts[0])
            for (const double v : shifts[1]) {
                if (u == 0.0 && v == 0.0)
                    continue;
                Track shifted = tracks[i];
                shifted.shift = gp_XY(u, v);
                Move(shifted.rough, [&shifted](const gp_XY& point) { return point + shifted.shift; });
                tracks.push_back(std::move(shifted));
            }
    }
}

bool AreCompared(const Track& a, const Track& b)
{
    const bool isAShifted = a.shift.X() != 0.0 || a.shift.Y() != 0.0;
    const bool isBShifted = b.shift.X() != 0.0 || b.shift.Y() != 0.0;
    if (a.index == b.index || (isAShifted && isBShifted) || (a.loop->TouchesPole() && b.loop->TouchesPole()))
        return false;
    // The loops of a region lie in the periods that make them one region.
    return a.region != b.region || (!isAShifted && !isBShifted);
}

//! Steps that take the crossing of two coedges from that of their chords to the precision of doubles.
constexpr int kRefinements = 20;
constexpr double kFinestStep = 1e-9;

//! A stretch of a coedge, between two fractions of the way along it.
struct Stretch
{
    std::size_t coedge = 0;
    double from = 0.0;
    double to = 1.0;

    double At(double share) const { return std::lerp(from, to, share); }
};

//! Where two coedges of a loop cross, as fractions of the way along each.
struct SelfCrossing
{
    std::size_t coedges[2];
    double fractions[2];
};

bool IsStrictlyAcross(const gp_XY& p0, const gp_XY& p1, const gp_XY& q0, const gp_XY& q1)
{
    const auto opposite = [](double one, double other) {
        return (one > 0.0 && other < 0.0) || (one < 0.0 && other > 0.0);
    };
    return opposite((p1 - p0).Crossed(q0 - p0), (p1 - p0).Crossed(q1 - p0)) &&
           opposite((q1 - q0).Crossed(p0 - q0), (q1 - q0).Crossed(p1 - q0));
}

//! The crossings of one loop with itself, away from the ends of its coedges.
class SelfCrossings
{
public:
    SelfCrossings(const AlgoFix_Loop& loop, const AlgoFix_Surface& surface, double cornerWidth)
        : myLoop(loop), mySurface(surface), myCornerWidth(cornerWidth)
    {
    }

    std::vector<SelfCrossing> Find()
    {
        MakeRoughSides();
        if (mySides.size() < 4)
            return {};

        std::vector<Box> boxes;
        for (std::size_t i = 0; i < mySides.size(); ++i) {
            const auto& [from, to] = myPlaces[i];
            const double margin = myMargins[i];
            boxes.push_back({{std::min(from.X(), to.X()) - margin, std::min(from.Y(), to.Y()) - margin},
                             {std::max(from.X(), to.X()) + margin, std::max(from.Y(), to.Y()) + margin},
                             i});
        }
        const std::size_t last = mySides.size() - 1;
        VisitOverlaps(boxes, boxes, 0.0, [&](std::size_t i, std::size_t j) {
            const auto& [p0, p1] = myPlaces[i];
            const auto& [q0, q1] = myPlaces[j];
            if (i < j && j != i + 1 && !(i == 0 && j == last) &&
                Meet(p0, p1, q0, q1, myMargins[i] + myMargins[j]) != Meeting::Apart)
                Compare(i, j);
            return false;
        });
        return std::move(myCrossings);
    }

private:
    gp_XY At(std::size_t coedge, double fraction) const { return myLoop.coedges[coedge].At(fraction, mySurface); }

    //! A side per span of each coedge that may be cut, and how far the coedge may stray from each.
    void MakeRoughSides()
    {
        for (std::size_t k = 0; k < myLoop.coedges.size(); ++k) {
            const AlgoFix_Coedge& coedge = myLoop.coedges[k];
            if (coedge.kind != AlgoFix_Coedge::Kind::Given)
                continue;
            const int spans = std::max(coedge.spans, 1);
            gp_XY from = At(k, 0.0);
            for (int span = 1; span <= spans; ++span) {
                const double fraction = static_cast<double>(span) / spans;
                const gp_XY to = At(k, fraction);
                const gp_XY middle = spans > 1 ? At(k, (span - 0.5) / spans) : (from + to) / 2;
                mySides.push_back({k, static_cast<double>(span - 1) / spans, fraction});
                myPlaces.emplace_back(from, to);
                // Twice the estimate, since a span may bulge most away from its middle.
                myMargins.push_back(2.0 * (middle - (from + to) / 2).Modulus());
                from = to;
            }
        }
    }

    //! Looks for crossings of two sides along finer polygons of their stretches.
    void Compare(std::size_t one, std::size_t other)
    {
        constexpr int kSteps = 8;
        const auto follow = [this](std::size_t side) {
            std::array<gp_XY, kSteps + 1> points;
            points.front() = myPlaces[side].first;
            points.back() = myPlaces[side].second;
            for (int step = 1; step < kSteps; ++step)
                points[step] = At(mySides[side].coedge, mySides[side].At(static_cast<double>(step) / kSteps));
            return points;
        };
        const Stretch& a = mySides[one];
        const Stretch& b = mySides[other];
        const std::array<gp_XY, kSteps + 1> alongA = follow(one), alongB = follow(other);
        for (int i = 0; i < kSteps; ++i)
            for (int j = 0; j < kSteps; ++j)
                if (IsStrictlyAcross(alongA[i], alongA[i + 1], alongB[j], alongB[j + 1]))
                    Refine(
                        {a.coedge, a.At(static_cast<double>(i) / kSteps), a.At(static_cast<double>(i + 1) / kSteps)},
                        {b.coedge, b.At(static_cast<double>(j) / kSteps), b.At(static_cast<double>(j + 1) / kSteps)});
    }

    //! Moves from the crossing of the chords to that of the coedges, by the crossings of ever shorter chords around
    //! the estimate, which soon become tangents.
    void Refine(const Stretch& a, const Stretch& b)
    {
        double s = a.At(0.5), t = b.At(0.5);
        double halfA = (a.to - a.from) / 2, halfB = (b.to - b.from) / 2;
        for (int refinement = 0; refinement < kRefinements; ++refinement) {
            const gp_XY p0 = At(a.coedge, s - halfA), p1 = At(a.coedge, s + halfA);
            const gp_XY q0 = At(b.coedge, t - halfB), q1 = At(b.coedge, t + halfB);
            const gp_XY alongA = p1 - p0, alongB = q1 - q0;
            const double across = alongA.Crossed(alongB);
            if (!(std::abs(across) > 0.0))
                return;
            s += halfA * (2.0 * (q0 - p0).Crossed(alongB) / across - 1.0);
            t += halfB * (2.0 * (q0 - p0).Crossed(alongA) / across - 1.0);
            // A crossing that runs off its stretches is found from the next ones, or is no crossing.
            if (s < a.from - 2 * (a.to - a.from) || s > a.to + 2 * (a.to - a.from) || s <= 0.0 || s >= 1.0 ||
                t < b.from - 2 * (b.to - b.from) || t > b.to + 2 * (b.to - b.from) || t <= 0.0 || t >= 1.0)
                return;
            halfA = std::max(halfA / 4, kFinestStep);
            halfB = std::max(halfB / 4, kFinestStep);
        }
        const SelfCrossing crossing{{a.coedge, b.coedge}, {s, t}};
        if (IsCornerOwn(crossing))
            return;
        const bool isKnown = std::any_of(myCrossings.begin(), myCrossings.end(), [&](const SelfCrossing& known) {
            return known.coedges[0] == crossing.coedges[0] && known.coedges[1] == crossing.coedges[1] &&
                   std::abs(known.fractions[0] - crossing.fractions[0]) < 1e-6 &&
                   std::abs(known.fractions[1] - crossing.fractions[1]) < 1e-6;
        });
        if (!isKnown)
            myCrossings.push_back(crossing);
    }

    gp_Pnt PointOf(std::size_t coedge, double fraction) const
    {
        const AlgoFix_Coedge& one = myLoop.coedges[coedge];
        return one.curve->Value(one.Parameter(fraction));
    }

    //! Whether the crossing belongs to a corner, whose vertex covers the sliver between the two: it lies so near an
    //! end of either coedge, or the two stay so close from it to the vertex that they share.
    bool IsCornerOwn(const SelfCrossing& crossing) const
    {
        const auto [a, b] = crossing.coedges;
        const auto [alongA, alongB] = crossing.fractions;
        const gp_Pnt place = PointOf(a, alongA);
        const double miss = place.Distance(PointOf(b, alongB));
        const double shorter = std::min(Length(myLoop.coedges[a]), Length(myLoop.coedges[b]));
        for (const std::size_t k : crossing.coedges)
            for (const AlgoFix_Coedge::End& end : myLoop.coedges[k].ends)
                if (place.Distance(BRep_Tool::Pnt(end.vertex)) <=
                    kCrossingShare * shorter + BRep_Tool::Tolerance(end.vertex) + end.gap + miss)
                    return true;

        const AlgoFix_Coedge& one = myLoop.coedges[a];
        const AlgoFix_Coedge& other = myLoop.coedges[b];
        return (one.Exit().vertex.IsSame(other.Entry().vertex) &&
                StayClose({a, alongA, 1.0}, {b, alongB, 0.0}, one.Exit(), other.Entry())) ||
               (other.Exit().vertex.IsSame(one.Entry().vertex) &&
                StayClose({a, alongA, 0.0}, {b, alongB, 1.0}, one.Entry(), other.Exit()));
    }

    //! Whether the two stretches, which run from the crossing to a vertex, keep within what the vertex reaches or
    //! the corner may cover of each other. Points at like fractions of the way are compared, which can only overstate
    //! how far apart the stretches are.
    bool StayClose(const Stretch& one, const Stretch& other, const AlgoFix_Coedge::End& oneEnd,
                   const AlgoFix_Coedge::End& otherEnd) const
    {
        constexpr int kSteps = 8;
        const double reach = std::max(myCornerWidth, BRep_Tool::Tolerance(oneEnd.vertex) + oneEnd.gap + otherEnd.gap);
        for (int step = 1; step <= kSteps; ++step) {
            const double share = static_cast<double>(step) / kSteps;
            if (PointOf(one.coedge, one.At(share)).Distance(PointOf(other.coedge, other.At(share))) > reach)
                return false;
        }
        return true;
    }

    static double Length(const AlgoFix_Coedge& coedge)
    {
        constexpr int kChords = 8;
        double length = 0.0;
        gp_Pnt from = coedge.curve->Value(coedge.Parameter(0.0));
        for (int chord = 1; chord <= kChords; ++chord) {
            const gp_Pnt to = coedge.curve->Value(coedge.Parameter(static_cast<double>(chord) / kChords));
            length += from.Distance(to);
            from = to;
        }
        return length;
    }

    const AlgoFix_Loop& myLoop;
    const AlgoFix_Surface& mySurface;
    double myCornerWidth;
    std::vector<Stretch> mySides;
    std::vector<std::pair<gp_XY, gp_XY>> myPlaces; //!< of each side's ends
    std::vector<double> myMargins;                 //!< how far the coedge may stray from each side
    std::vector<SelfCrossing> myCrossings;
};

//! Cuts the loop's coedges at the crossings, one new vertex at each.
void CutAt(AlgoFix_Loop& loop, const std::vector<SelfCrossing>& crossings)
{
    std::map<std::size_t, std::vector<std::pair<double, AlgoFix_Coedge::End>>> cuts;
    for (const SelfCrossing& crossing : crossings) {
        gp_Pnt points[2];
        for (const std::size_t side : {0, 1}) {
            const AlgoFix_Coedge& coedge = loop.coedges[crossing.coedges[side]];
            points[side] = coedge.curve->Value(coedge.Parameter(crossing.fractions[side]));
        }
        const TopoDS_Vertex vertex = AlgoFix_Coedge::MakeVertex(gp_Pnt((points[0].XYZ() + points[1].XYZ()) / 2));
        const double gap = points[0].Distance(points[1]) / 2;
        for (const std::size_t side : {0, 1}) {
            const AlgoFix_Coedge& coedge = loop.coedges[crossing.coedges[side]];
            cuts[crossing.coedges[side]].push_back(
                {crossing.fractions[side], {coedge.Parameter(crossing.fractions[side]), vertex, gap, true}});
        }
    }

    std::vector<AlgoFix_Coedge> pieces;
    for (std::size_t k = 0; k < loop.coedges.size(); ++k) {
        AlgoFix_Coedge& rest = loop.coedges[k];
        if (auto found = cuts.find(k); found != cuts.end()) {
            auto& stations = found->second;
            std::sort(stations.begin(), stations.end(),
                      [](const auto& one, const auto& other) { return one.first < other.first; });
            for (const auto& [fraction, end] : stations) {
                pieces.push_back(rest);
                rest.Entry() = end;
                pieces.back().Exit() = end;
            }
        }
        pieces.push_back(std::move(rest));
    }
    loop.coedges = std::move(pieces);
}

} // namespace

bool AlgoFix_CutAtCrossings(std::vector<AlgoFix_Loop>& loops, const AlgoFix_Surface& surface, double cornerWidth)
{
    bool isCut = false;
    for (AlgoFix_Loop& loop : loops) {
        if (!IsTracked(loop) || loop.TouchesPole())
            continue;
        const std::vector<SelfCrossing> crossings = SelfCrossings(loop, surface, cornerWidth).Find();
        if (crossings.empty())
            continue;
        CutAt(loop, crossings);
        isCut = true;
    }
    return isCut;
}

bool AlgoFix_LoopsCross(const std::vector<AlgoFix_Region>& regions, const AlgoFix_Surface& surface)
{
    std::vector<Track> tracks = MakeTracks(regions, surface);
    if (tracks.empty())
        return false;
    const Scale scale = ScaleOf(tracks);
    if (scale.IsFlat())
        return false;

    for (Track& track : tracks)
        ScaleRough(track, surface, scale);
    // Loops only touch where they come as near as the coedges of one vertex end apart. A spread wider than the
    // analyzer allows a closed loop is a defect of its own, and widens this no further.
    const double near = std::clamp(VertexSpread(regions, surface, scale), kCoincidentShare, kClosedShare);
    AddShiftedTracks(tracks, surface, scale);

    // Most loops keep well away from each other, which their rough polygons show.
    const auto cross = [&](Track& a, Track& b) {
        return ComeNear(a.rough, b.rough, near + a.roughError + b.roughError) &&
               Crosses(Fine(a, surface, scale), Fine(b, surface, scale), near);
    };
    std::vector<Box> boxes;
    for (std::size_t i = 0; i < tracks.size(); ++i)
        boxes.push_back({tracks[i].rough.min, tracks[i].rough.max, i});
    return VisitOverlaps(boxes, boxes, near, [&](std::size_t i, std::size_t j) {
        return i < j && AreCompared(tracks[i], tracks[j]) && cross(tracks[i], tracks[j]);
    });
}

} // namespace orvek::internal
