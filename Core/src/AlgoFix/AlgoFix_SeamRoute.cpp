/*
 * Chooses the parameter line along which a periodic band is opened, by trying candidate lines and
 * keeping the cheapest that gets through. Each rim and hole is sampled once into a Track, which
 * then tells where a given line meets the loop. The Router tries the start of the surface and
 * vertices of the rims first, then an even spread, and turns the crossings into stops from the
 * lower rim to the upper. A blocked line yields no stops and is dropped.
 */
#include <AlgoFix/AlgoFix_SeamRoute.hpp>

#include <AlgoFix/AlgoFix_Limits.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvek::internal {
namespace {

using namespace AlgoFix_Limits;

constexpr int kDensity = 3;
constexpr std::size_t kMaxVertexPositions = 16;
constexpr int kSpreadPositions = 48;

// The costs add up: a line that cuts both rims mid-edge costs 2, and a hole cut mid-edge at its
// bottom and top adds 3 + 1 + 1.
constexpr int kCostOfCut = 1;
constexpr int kCostOfHole = 3;
constexpr int kCostOfSliver = 8; //!< a cut next to a vertex, or a seam that grazes a hole
constexpr double kSliverFraction = 0.01;

//! A loop, sampled once for all the positions that are tried.
class Track
{
public:
    Track(const AlgoFix_Loop& loop, int axis, const AlgoFix_Surface& surface, double snap)
        : myLoop(&loop), mySurface(&surface), myAxis(axis), myPeriod(surface.Period(axis))
    {
        double widestGap = 0.0;
        // The loop ends one winding away from its start, so its exit is shifted back before it is
        // compared with the first entry.
        double exit = loop.coedges.back().At(1.0, surface).Coord(axis) - loop.winding.Coord(axis);
        for (const AlgoFix_Coedge& coedge : loop.coedges) {
            const int sides = coedge.spans > 1 ? coedge.spans * kDensity : 1;
            std::vector<double>& samples = mySamples.emplace_back();
            for (int i = 0; i <= sides; ++i) {
                samples.push_back(coedge.At(static_cast<double>(i) / sides, surface).Coord(axis));
                myMin = std::min(myMin, samples.back());
                myMax = std::max(myMax, samples.back());
                myTurns += i > 0 ? std::abs(samples[i] - samples[i - 1]) / myPeriod : 0.0;
            }
            widestGap = std::max(widestGap, std::abs(samples.front() - exit));
            exit = samples.back();
        }
        // A line could slip through a jump between neighbouring coedges, so the slack grows with
        // the widest one, though by no more than a thousandth of the period.
        mySlack = snap * myPeriod + std::min(widestGap, 1e-3 * myPeriod);
    }

    double Turns() const { return myTurns; }

    //! Whether the line touches the loop or passes so near that the samples may have missed it.
    bool IsNear(double position) const
    {
        // The remainder is the distance to the middle of the loop's nearest copy. With samples
        // from 1 to 2 and no slack, a line at 2.005 is near, as 0.505 <= 0.51, but one at 2.02 is
        // not.
        return std::abs(std::remainder(position - (myMin + myMax) / 2, myPeriod)) <= 0.51 * (myMax - myMin) + mySlack;
    }

    void AddVertexPositions(std::vector<double>& positions) const
    {
        // Keeps the positions to 16 at most: 40 coedges give a stride of 3 and 14 positions.
        const std::size_t stride = 1 + mySamples.size() / kMaxVertexPositions;
        for (std::size_t i = 0; i < mySamples.size(); i += stride)
            positions.push_back(mySamples[i].front());
    }

    // A vertex on the line is reported as the entry of the coedge that starts there, so the sides
    // leave out crossings at their coedge's ends.
    void AddCrossings(double position, std::vector<AlgoFix_Crossing>& crossings) const
    {
        for (std::size_t i = 0; i < mySamples.size(); ++i) {
            if (std::abs(std::remainder(mySamples[i].front() - position, myPeriod)) <= mySlack)
                crossings.push_back(At(i, 0.0));
            for (std::size_t side = 0; side + 1 < mySamples[i].size(); ++side)
                AddCrossings(i, side, position, crossings);
        }
    }

private:
    AlgoFix_Crossing At(std::size_t coedge, double fraction) const
    {
        return {myLoop, coedge, fraction, myLoop->coedges[coedge].At(fraction, *mySurface).Coord(OtherAxis(myAxis))};
    }

    void AddCrossings(std::size_t coedge, std::size_t side, double position,
                      std::vector<AlgoFix_Crossing>& crossings) const
    {
        const std::vector<double>& samples = mySamples[coedge];
        const double from = samples[side];
        const double to = samples[side + 1];
        // The first copy of the line that is not below the side. With a period of 6, a line at 1
        // and a side from 5 to 14, the copies at 7 and 13 cross, and 19 ends the loop.
        const double firstTurn = std::ceil((std::min(from, to) - position) / myPeriod);
        for (int turn = 0; turn <= kMaxRouteTurns; ++turn) {
            const double line = position + (firstTurn + turn) * myPeriod;
            if (!(line <= std::max(from, to)))
                break;
            const bool fromOnLine = std::abs(from - line) <= mySlack;
            const bool toOnLine = std::abs(to - line) <= mySlack;
            // Only the outer ends of a coedge's first and last sides are vertices. A side with
            // both ends on the line runs along it and has no single crossing to solve for.
            const bool atVertex = (fromOnLine && side == 0) || (toOnLine && side + 2 == samples.size());
            if (!atVertex && !(fromOnLine && toOnLine))
                crossings.push_back(At(coedge, Solve(coedge, side, line)));
        }
    }

    //! The fraction at which a side of the polygon really crosses the line, by the method of false position.
    double Solve(std::size_t coedge, std::size_t side, double line) const
    {
        const std::vector<double>& samples = mySamples[coedge];
        const auto sides = static_cast<double>(samples.size() - 1);
        std::array<double, 2> fractions = {static_cast<double>(side) / sides, static_cast<double>(side + 1) / sides};
        // The line lies between the two samples, so the offsets differ in sign or one of them is
        // zero.
        std::array<double, 2> offsets = {samples[side] - line, samples[side + 1] - line};
        double fraction = fractions[0];
        for (int step = 0; step < 40 && offsets[0] != offsets[1]; ++step) {
            // Where the chord between the ends meets zero: offsets of -1 and 3 give a quarter of
            // the way.
            fraction = std::lerp(fractions[0], fractions[1], offsets[0] / (offsets[0] - offsets[1]));
            const double offset = myLoop->coedges[coedge].At(fraction, *mySurface).Coord(myAxis) - line;
            if (std::abs(offset) < 1e-13 * myPeriod)
                break;
            // The new point replaces the end on its own side of the line, so the crossing stays
            // between the two.
            const bool replacesSecond = (offset > 0.0) != (offsets[0] > 0.0);
            fractions[replacesSecond] = fraction;
            offsets[replacesSecond] = offset;
        }
        return fraction;
    }

    const AlgoFix_Loop* myLoop;
    const AlgoFix_Surface* mySurface;
    int myAxis;
    double myPeriod;
    double mySlack = 0.0;
    double myTurns = 0.0;
    double myMin = std::numeric_limits<double>::max();
    double myMax = std::numeric_limits<double>::lowest();
    std::vector<std::vector<double>> mySamples; //!< for each coedge, from entry to exit
};

bool IsBelow(const AlgoFix_Crossing& one, const AlgoFix_Crossing& other)
{
    return one.level < other.level;
}

class Router
{
public:
    Router(const AlgoFix_Band& band, const AlgoFix_Surface& surface, double snap) : myBand(band), mySurface(surface)
    {
        // Track reads the last coedge of its loop, so a missing rim, which has none, must not get
        // one.
        if (!band.lower.IsMissing())
            myLower.emplace(band.lower.loop, band.axis, surface, snap);
        if (!band.upper.IsMissing())
            myUpper.emplace(band.upper.loop, band.axis, surface, snap);
        for (const AlgoFix_Loop& hole : band.holes)
            myHoles.emplace_back(hole, band.axis, surface, snap);
    }

    std::optional<AlgoFix_SeamRoute> FindBest()
    {
        if (!IsTractable())
            return {};

        const double start = mySurface.Min(myBand.axis);
        std::vector<double> positions = {start};
        for (const auto* rim : {&myLower, &myUpper})
            if (*rim)
                (*rim)->AddVertexPositions(positions);
        // A cost of zero cannot be beaten: no hole is near, and no rim is cut.
        for (std::size_t i = 0; i < positions.size() && myBestCost > 0; ++i)
            Try(positions[i]);

        // The golden ratio spreads the positions evenly and shares no rhythm with a pattern of holes.
        for (int i = 1; i <= kSpreadPositions && myBestCost > 2 * kCostOfCut; ++i)
            Try(start + std::fmod(i * 0.6180339887, 1.0) * mySurface.Period(myBand.axis));
        return myBest;
    }

private:
    bool IsTractable() const
    {
        // A side that spans up to N periods meets at most N + 1 copies of the line, as many as
        // AddCrossings tries; beyond the limit, crossings could be lost.
        const auto isTractable = [](const Track& track) { return track.Turns() <= kMaxRouteTurns; };
        return (!myLower || isTractable(*myLower)) && (!myUpper || isTractable(*myUpper)) &&
               std::all_of(myHoles.begin(), myHoles.end(), isTractable);
    }

    // A missing rim is met at any position, at its average level and without cost, as its fraction
    // is zero.
    static std::vector<AlgoFix_Crossing> Crossings(const std::optional<Track>& track, const AlgoFix_Rim& rim,
                                                   double position)
    {
        std::vector<AlgoFix_Crossing> crossings;
        if (track)
            track->AddCrossings(position, crossings);
        else
            crossings.push_back({nullptr, 0, 0.0, rim.level});
        std::stable_sort(crossings.begin(), crossings.end(), IsBelow);
        return crossings;
    }

    //! Loops that touch in a vertex are joined there without a seam edge.
    bool Touch(const AlgoFix_Crossing& one, const AlgoFix_Crossing& other) const
    {
        // Where the level is periodic too, one vertex can appear a whole turn higher: with a
        // period of 6, levels 0.5 and 6.5 do not touch, since 6 is not below 3.
        const double period = mySurface.Period(OtherAxis(myBand.axis));
        return one.loop && other.loop && one.fraction == 0.0 && other.fraction == 0.0 &&
               one.loop->coedges[one.coedge].Entry().vertex.IsSame(other.loop->coedges[other.coedge].Entry().vertex) &&
               (period == 0.0 || std::abs(one.level - other.level) < period / 2);
    }

    //! A seam climbs from one crossing to the next, unless their loops touch.
    bool Leads(const AlgoFix_Crossing& from, const AlgoFix_Crossing& to) const
    {
        return Touch(from, to) || to.level > from.level + 1e-7;
    }

    //! Where a seam from `from` arrives at `to`: loops that touch meet at the level of the first.
    AlgoFix_Crossing Arrival(const AlgoFix_Crossing& from, AlgoFix_Crossing to) const
    {
        if (Touch(from, to))
            to.level = from.level;
        return to;
    }

    void Try(double position)
    {
        int cost = 0;
        std::vector<std::array<AlgoFix_Crossing, 2>> passages;
        for (const Track& hole : myHoles) {
            if (!hole.IsNear(position))
                continue;
            std::vector<AlgoFix_Crossing> crossings;
            hole.AddCrossings(position, crossings);
            // A single crossing gives no separate bottom and top for the seam to enter and leave
            // by.
            if (crossings.size() == 1)
                return;
            cost += crossings.empty() ? kCostOfSliver : kCostOfHole;
            // Of two or more crossings, even at equal levels, these are the first lowest and the
            // last highest, hence distinct; crossings between them are passed over. Without
            // crossings both are the end iterator.
            if (const auto [bottom, top] = std::minmax_element(crossings.begin(), crossings.end(), IsBelow);
                bottom != top)
                passages.push_back({*bottom, *top});
        }
        std::stable_sort(passages.begin(), passages.end(),
                         [](const auto& one, const auto& other) { return IsBelow(one[0], other[0]); });

        std::vector<AlgoFix_Crossing> stops = Stops(position, passages);
        // A vertex is free. A fraction of 0.995 leaves only 0.005 of the coedge, below 0.01, and
        // costs 8 instead of 1.
        for (const AlgoFix_Crossing& stop : stops)
            if (stop.fraction > 0.0)
                cost += std::min(stop.fraction, 1.0 - stop.fraction) < kSliverFraction ? kCostOfSliver : kCostOfCut;
        // The strict comparison keeps the earlier of two equal positions, so rim vertices win over
        // the spread.
        if (!stops.empty() && cost < myBestCost) {
            myBestCost = cost;
            myBest = AlgoFix_SeamRoute{position, std::move(stops)};
        }
    }

    //! From the top of the lower rim, through the holes, to the first crossing of the upper rim. Empty if blocked.
    std::vector<AlgoFix_Crossing> Stops(double position,
                                        const std::vector<std::array<AlgoFix_Crossing, 2>>& passages) const
    {
        const std::vector<AlgoFix_Crossing> lower = Crossings(myLower, myBand.lower, position);
        const std::vector<AlgoFix_Crossing> upper = Crossings(myUpper, myBand.upper, position);
        if (lower.empty())
            return {};

        std::vector<AlgoFix_Crossing> stops = {lower.back()};
        auto passage = passages.begin();
        for (const AlgoFix_Crossing& rim : upper) {
            // Passes over crossings of the upper rim below the start. The first one not passed
            // over decides, as the body then returns either way.
            if (rim.level < stops.back().level - 1e-7 && !Touch(stops.back(), rim))
                continue;
            for (; passage != passages.end() && (*passage)[0].level < rim.level; ++passage) {
                // Holes from 2 to 5 and from 4 to 6 block the line, unless they touch: the second
                // begins below the first one's top. A hole that reaches above the rim blocks it
                // too.
                if (!Leads(stops.back(), (*passage)[0]) || (*passage)[1].level > rim.level + 1e-7)
                    return {};
                stops.push_back(Arrival(stops.back(), (*passage)[0]));
                stops.push_back((*passage)[1]);
            }
            if (!Leads(stops.back(), rim))
                return {};
            stops.push_back(Arrival(stops.back(), rim));
            return stops;
        }
        return {};
    }

    const AlgoFix_Band& myBand;
    const AlgoFix_Surface& mySurface;
    std::optional<Track> myLower, myUpper;
    std::vector<Track> myHoles;
    std::optional<AlgoFix_SeamRoute> myBest;
    int myBestCost = std::numeric_limits<int>::max();
};

} // namespace

std::optional<AlgoFix_SeamRoute> AlgoFix_FindSeamRoute(const AlgoFix_Band& band, const AlgoFix_Surface& surface,
                                                       double snap)
{
    return Router(band, surface, snap).FindBest();
}

} // namespace orvek::internal
