#include <AlgoFix/AlgoFix_Bands.hpp>

#include <BRep_Tool.hxx>

#include <algorithm>
#include <cmath>

namespace orvek::internal {
namespace {

constexpr int kDensity = 4;

class BandMaker
{
public:
    BandMaker(const AlgoFix_Surface& surface, const std::vector<TopoDS_Vertex>& loneVertices, double reach)
        : mySurface(surface), myLoneVertices(loneVertices), myReach(reach)
    {
    }

    std::optional<AlgoFix_Band> Make(std::vector<AlgoFix_Loop> loops)
    {
        std::vector<AlgoFix_Loop> rims;
        for (AlgoFix_Loop& loop : loops)
            (loop.Winds() ? rims : myBand.holes).push_back(std::move(loop));

        if (!rims.empty())
            myBand.axis = rims.front().winding.X() != 0.0 ? kAxisU : kAxisV;
        if (rims.size() > 2 ||
            !std::all_of(rims.begin(), rims.end(), [this](const auto& rim) { return WindsOnce(rim); }))
            return {};

        const bool hasRims = rims.size() == 2   ? TakeTwoRims(rims[0], rims[1])
                             : rims.size() == 1 ? TakeOneRim(rims[0])
                                                : SupplyRims();
        if (!hasRims || !PlaceHoles())
            return {};
        return std::move(myBand);
    }

private:
    int Across() const { return OtherAxis(myBand.axis); }

    bool WindsOnce(const AlgoFix_Loop& loop) const
    {
        return loop.winding.Coord(Across()) == 0.0 &&
               std::abs(loop.winding.Coord(myBand.axis)) < 1.5 * mySurface.Period(myBand.axis);
    }

    //! Whether the face, which lies to the left of the rim, is above it.
    bool FacesUp(const AlgoFix_Loop& rim) const
    {
        return (rim.winding.Coord(myBand.axis) > 0.0) == (myBand.axis == kAxisU);
    }

    //! The way along a pole depends on the direction, so a loop that has one cannot simply be reversed.
    bool Turn(AlgoFix_Loop& rim, bool up) const
    {
        if (FacesUp(rim) == up)
            return true;
        rim.Reverse();
        return !rim.TouchesPole();
    }

    double MeanLevel(const AlgoFix_Loop& rim) const
    {
        const AlgoFix_Outline outline(rim, mySurface, kDensity);
        double sum = 0.0;
        for (std::size_t i = 1; i < outline.points.size(); ++i) {
            const gp_XY& from = outline.points[i - 1];
            const gp_XY& to = outline.points[i];
            sum += (from + to).Coord(Across()) / 2 * (to - from).Coord(myBand.axis);
        }
        return sum / rim.winding.Coord(myBand.axis);
    }

    //! Shifts a loop at the given level into the period above the lower rim.
    void Lift(AlgoFix_Loop& loop, double level) const
    {
        const double period = mySurface.Period(Across());
        gp_XY periods;
        if (period > 0.0)
            periods.SetCoord(Across(), (1.0 + std::floor((myBand.lower.level - level) / period + 1e-9)) * period);
        loop.Shift(periods);
    }

    bool TakeTwoRims(AlgoFix_Loop& one, AlgoFix_Loop& other)
    {
        const std::array<double, 2> levels = {MeanLevel(one), MeanLevel(other)};
        const double period = mySurface.Period(Across());
        bool oneIsLower = levels[0] < levels[1];
        if (period > 0.0)
            oneIsLower =
                FacesUp(one) != FacesUp(other) ? FacesUp(one) : std::remainder(levels[1] - levels[0], period) > 0.0;

        myBand.lower = {std::move(oneIsLower ? one : other), levels[!oneIsLower], {}};
        myBand.upper.loop = std::move(oneIsLower ? other : one);
        Lift(*myBand.upper.loop, levels[oneIsLower]);
        return Turn(*myBand.lower.loop, true) && Turn(*myBand.upper.loop, false);
    }

    AlgoFix_Rim PoleRim(const AlgoFix_Pole& pole) const
    {
        for (const TopoDS_Vertex& vertex : myLoneVertices)
            if (BRep_Tool::Pnt(vertex).Distance(pole.point) <= myReach + pole.extent)
                return {{}, pole.level, vertex};
        return {{}, pole.level, {}};
    }

    bool TakeOneRim(AlgoFix_Loop& rim)
    {
        const AlgoFix_Pole* below = mySurface.Pole(Across(), false);
        const AlgoFix_Pole* above = mySurface.Pole(Across(), true);
        if (!below && !above)
            return false;

        const bool up = below && above ? FacesUp(rim) : above != nullptr;
        if (!Turn(rim, up))
            return false;
        (up ? myBand.lower : myBand.upper).loop = std::move(rim);
        (up ? myBand.upper : myBand.lower) = PoleRim(up ? *above : *below);
        return true;
    }

    bool SupplyRims()
    {
        for (const int axis : {kAxisU, kAxisV}) {
            myBand.axis = axis;
            if (mySurface.Period(axis) == 0.0)
                continue;
            if (mySurface.Period(Across()) == 0.0) {
                myBand.lower = PoleRim(*mySurface.Pole(Across(), false));
                myBand.upper = PoleRim(*mySurface.Pole(Across(), true));
                return true;
            }
            if (const std::optional<double> level = FreeLevel()) {
                myBand.lower.level = *level;
                myBand.upper.level = *level + mySurface.Period(Across());
                return true;
            }
        }
        return false;
    }

    //! A level at which a torus can be opened without meeting a hole.
    std::optional<double> FreeLevel() const
    {
        constexpr int kTries = 64;
        const double period = mySurface.Period(Across());
        std::vector<AlgoFix_Outline> outlines;
        for (const AlgoFix_Loop& hole : myBand.holes)
            outlines.emplace_back(hole, mySurface, kDensity);

        for (int i = 0; i < kTries; ++i) {
            const double level = mySurface.Min(Across()) + i * period / kTries;
            const auto isMet = [&](const AlgoFix_Outline& hole) {
                return std::abs(std::remainder(level - hole.Centre().Coord(Across()), period)) <=
                       0.51 * (hole.max - hole.min).Coord(Across());
            };
            if (std::none_of(outlines.begin(), outlines.end(), isMet))
                return level;
        }
        return {};
    }

    bool PlaceHoles()
    {
        for (AlgoFix_Loop& hole : myBand.holes) {
            if (hole.TouchesPole())
                return false;
            const AlgoFix_Outline outline(hole, mySurface, kDensity);
            if (outline.area > 0.0)
                hole.Reverse();
            Lift(hole, outline.Centre().Coord(Across()));
        }
        return true;
    }

    const AlgoFix_Surface& mySurface;
    const std::vector<TopoDS_Vertex>& myLoneVertices;
    double myReach;
    AlgoFix_Band myBand;
};

} // namespace

bool AlgoFix_IsBand(const std::vector<AlgoFix_Loop>& loops, const AlgoFix_Surface& surface)
{
    if (std::any_of(loops.begin(), loops.end(), [](const AlgoFix_Loop& loop) { return loop.Winds(); }))
        return true;

    const auto isHole = [&](const AlgoFix_Loop& loop) {
        return !loop.TouchesPole() && AlgoFix_Outline(loop, surface, 1).area < 0.0 && !loop.HasSeam() &&
               AlgoFix_Outline(loop, surface, 4 * kDensity).area < 0.0;
    };
    return surface.IsWatertight() && std::all_of(loops.begin(), loops.end(), isHole);
}

std::optional<AlgoFix_Band> AlgoFix_MakeBand(std::vector<AlgoFix_Loop> loops,
                                             const std::vector<TopoDS_Vertex>& loneVertices,
                                             const AlgoFix_Surface& surface, double reach)
{
    return BandMaker(surface, loneVertices, reach).Make(std::move(loops));
}

} // namespace orvek::internal
