#include <AlgoFix/AlgoFix_Bands.hpp>

#include <BRep_Tool.hxx>

#include <algorithm>
#include <cmath>
#include <optional>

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

    std::vector<AlgoFix_Band> Make(std::vector<AlgoFix_Loop> loops)
    {
        std::vector<AlgoFix_Loop> holes;
        for (AlgoFix_Loop& loop : loops)
            if (!loop.Winds())
                holes.push_back(std::move(loop));
            else if (!AddRim(std::move(loop)))
                return {};
        if (!(myRims.empty() ? SupplyRims(holes) : SortRims()))
            return {};

        std::vector<AlgoFix_Band> bands;
        for (std::size_t i = 0; i < myRims.size(); i += 2) {
            if (!Turn(myRims[i], true) || !Turn(myRims[i + 1], false))
                return {};
            bands.push_back({myAxis, std::move(myRims[i]), std::move(myRims[i + 1]), {}});
        }
        for (AlgoFix_Loop& hole : holes)
            if (!PlaceHole(std::move(hole), bands))
                return {};
        return bands;
    }

private:
    int Across() const { return OtherAxis(myAxis); }

    //! False unless the loop goes around exactly once, and the same way as the other rims.
    bool AddRim(AlgoFix_Loop loop)
    {
        if (myRims.empty())
            myAxis = loop.winding.X() != 0.0 ? kAxisU : kAxisV;
        if (loop.winding.Coord(Across()) != 0.0 ||
            !(std::abs(loop.winding.Coord(myAxis)) < 1.5 * mySurface.Period(myAxis)))
            return false;

        const double level = MeanLevel(loop);
        myRims.push_back({std::move(loop), level, {}});
        return std::isfinite(level);
    }

    double MeanLevel(const AlgoFix_Loop& rim) const
    {
        const AlgoFix_Outline outline(rim, mySurface, kDensity);
        double sum = 0.0;
        for (std::size_t i = 1; i < outline.points.size(); ++i) {
            const gp_XY& from = outline.points[i - 1];
            const gp_XY& to = outline.points[i];
            sum += (from + to).Coord(Across()) / 2 * (to - from).Coord(myAxis);
        }
        return sum / rim.winding.Coord(myAxis);
    }

    //! Whether the face, which lies to the left of the rim, is above it.
    bool FacesUp(const AlgoFix_Rim& rim) const { return (rim.loop.winding.Coord(myAxis) > 0.0) == (myAxis == kAxisU); }

    //! The way along a pole depends on the direction, so a loop that has one cannot simply be reversed.
    bool Turn(AlgoFix_Rim& rim, bool up) const
    {
        if (rim.IsMissing() || FacesUp(rim) == up)
            return true;
        rim.loop.Reverse();
        return !rim.loop.TouchesPole();
    }

    //! Shifts a loop at the given level into the period above the floor, and returns its new level.
    double Lift(AlgoFix_Loop& loop, double level, double floor) const
    {
        const double period = mySurface.Period(Across());
        gp_XY periods;
        if (period > 0.0)
            periods.SetCoord(Across(), (1.0 + std::floor((floor - level) / period + 1e-9)) * period);
        loop.Shift(periods);
        return level + periods.Coord(Across());
    }

    //! On a torus any rim could be the lowest. One that faces up is; if all face alike, the narrower band is meant.
    void LiftRims()
    {
        const auto facesUp = [this](const AlgoFix_Rim& rim) { return FacesUp(rim); };
        auto lowest = std::find_if(myRims.begin(), myRims.end(), facesUp);
        if (lowest == myRims.end() || std::all_of(myRims.begin(), myRims.end(), facesUp))
            lowest =
                myRims.begin() + (std::remainder(myRims[1].level - myRims[0].level, mySurface.Period(Across())) < 0.0);

        for (AlgoFix_Rim& rim : myRims)
            if (&rim != &*lowest)
                rim.level = Lift(rim.loop, rim.level, lowest->level);
    }

    //! Puts the rims in rising order, with a pole for the partner of an odd one.
    bool SortRims()
    {
        const bool isOdd = myRims.size() % 2 != 0;
        if (mySurface.Period(Across()) > 0.0 && !isOdd)
            LiftRims();
        std::stable_sort(myRims.begin(), myRims.end(),
                         [](const auto& one, const auto& other) { return one.level < other.level; });
        if (!isOdd)
            return true;

        const std::optional<AlgoFix_Pole> below = mySurface.Tip(Across(), false);
        const std::optional<AlgoFix_Pole> above = mySurface.Tip(Across(), true);
        if (above && (!below || FacesUp(myRims.back())))
            myRims.push_back(PoleRim(*above));
        else if (below)
            myRims.insert(myRims.begin(), PoleRim(*below));
        return above || below;
    }

    AlgoFix_Rim PoleRim(const AlgoFix_Pole& pole) const
    {
        for (const TopoDS_Vertex& vertex : myLoneVertices)
            if (BRep_Tool::Pnt(vertex).Distance(pole.point) <= myReach + pole.extent)
                return {{}, pole.level, vertex};
        return {{}, pole.level, {}};
    }

    //! For a watertight surface that has only holes.
    bool SupplyRims(const std::vector<AlgoFix_Loop>& holes)
    {
        for (const int axis : {kAxisU, kAxisV}) {
            myAxis = axis;
            if (mySurface.Period(axis) == 0.0)
                continue;
            if (mySurface.Period(Across()) == 0.0)
                myRims = {PoleRim(*mySurface.Pole(Across(), false)), PoleRim(*mySurface.Pole(Across(), true))};
            else if (const std::optional<double> level = FreeLevel(holes))
                myRims = {{{}, *level, {}}, {{}, *level + mySurface.Period(Across()), {}}};
            if (!myRims.empty())
                return true;
        }
        return false;
    }

    //! A level at which a torus can be opened without meeting a hole.
    std::optional<double> FreeLevel(const std::vector<AlgoFix_Loop>& holes) const
    {
        constexpr int kTries = 64;
        const double period = mySurface.Period(Across());
        std::vector<AlgoFix_Outline> outlines;
        for (const AlgoFix_Loop& hole : holes)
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

    //! A loop inside a band that runs the way a rim would is a hole all the same: no rim can lie there.
    bool PlaceHole(AlgoFix_Loop hole, std::vector<AlgoFix_Band>& bands) const
    {
        if (hole.TouchesPole())
            return false;

        const AlgoFix_Outline outline(hole, mySurface, kDensity);
        if (outline.area > 0.0)
            hole.Reverse();
        const double level = Lift(hole, outline.Centre().Coord(Across()), bands.front().lower.level);
        const auto above = std::partition_point(bands.begin() + 1, bands.end(),
                                                [&](const AlgoFix_Band& band) { return band.lower.level < level; });
        above[-1].holes.push_back(std::move(hole));
        return true;
    }

    const AlgoFix_Surface& mySurface;
    const std::vector<TopoDS_Vertex>& myLoneVertices;
    double myReach;
    int myAxis = kAxisU;
    std::vector<AlgoFix_Rim> myRims;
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

std::vector<AlgoFix_Band> AlgoFix_MakeBands(std::vector<AlgoFix_Loop> loops,
                                            const std::vector<TopoDS_Vertex>& loneVertices,
                                            const AlgoFix_Surface& surface, double reach)
{
    return BandMaker(surface, loneVertices, reach).Make(std::move(loops));
}

} // namespace orvek::internal
