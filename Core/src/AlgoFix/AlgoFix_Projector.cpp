#include <AlgoFix/AlgoFix_Projector.hpp>

#include <AlgoFix/AlgoFix_Limits.hpp>

#include <Geom_BSplineSurface.hxx>
#include <Precision.hxx>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvek::internal {
namespace {

using namespace AlgoFix_Limits;

constexpr int kMaxIterations = 30;
constexpr int kMaxHalvings = 5;

//! Newton's method stops at a step shorter than kSmallestStep plus this share of the distance that remains.
constexpr double kStepPerDistance = 1e-2;
constexpr double kSmallestStep = 1e-9;

constexpr int kCoarseLevels = 3;
constexpr int kDenseLevels = 24;
constexpr int kMaxDenseLevels = 400;
constexpr std::size_t kCoarseTries = 2;
constexpr std::size_t kDenseTries = 6;

//! How finely the turning of a surface is sampled, and how far it must turn to wind: somewhat more than once round.
//! Only a surface that winds has other turns to mistake for the right one.
constexpr int kTurningSamples = 64;
constexpr double kWinding = 2.5 * std::numbers::pi;

//! The seeds nearest to a point lie on its own turn or a few turns beside it.
constexpr int kMaxTurnsAway = 4;

double StepAlong(const gp_Vec& tangent, const gp_Vec& move)
{
    const double square = tangent.SquareMagnitude();
    return square > gp::Resolution() ? tangent.Dot(move) / square : 0.0;
}

//! The middle of a range, or else a place near its one finite end, or else zero.
double Within(double min, double max)
{
    if (!Precision::IsInfinite(min) && !Precision::IsInfinite(max))
        return (min + max) / 2;
    return !Precision::IsInfinite(min) ? min + 1.0 : !Precision::IsInfinite(max) ? max - 1.0 : 0.0;
}

} // namespace

gp_XY AlgoFix_Foot::Step(const gp_Vec& move) const
{
    const double uu = du.SquareMagnitude();
    const double vv = dv.SquareMagnitude();
    const double mixed = du.Dot(dv);
    const double determinant = uu * vv - mixed * mixed;
    if (!(determinant > 1e-14 * uu * vv) || std::min(uu, vv) < 1e-24 * std::max(uu, vv))
        return uu > vv ? gp_XY(StepAlong(du, move), 0.0) : gp_XY(0.0, StepAlong(dv, move));

    const double alongU = du.Dot(move);
    const double alongV = dv.Dot(move);
    return {(vv * alongU - mixed * alongV) / determinant, (uu * alongV - mixed * alongU) / determinant};
}

AlgoFix_Foot AlgoFix_Projector::Evaluate(const gp_Pnt& point, const gp_XY& uv) const
{
    AlgoFix_Foot foot;
    for (const int axis : {kAxisU, kAxisV}) {
        const double value = std::isfinite(uv.Coord(axis)) ? uv.Coord(axis) : 0.0;
        const bool isFree = mySurface.Period(axis) > 0.0 && std::abs(value) < 1e6 * mySurface.Period(axis);
        foot.uv.SetCoord(axis, isFree ? value : std::min(std::max(value, mySurface.Min(axis)), mySurface.Max(axis)));
    }
    mySurface.Adaptor().D1(foot.uv.X(), foot.uv.Y(), foot.point, foot.du, foot.dv);
    foot.distance = foot.point.Distance(point);
    return foot;
}

gp_XY AlgoFix_Projector::StepWithinDomain(const AlgoFix_Foot& foot, const gp_Pnt& point) const
{
    const gp_Vec move(foot.point, point);
    gp_XY step = foot.Step(move);
    const auto isBlocked = [&](int axis) {
        const double value = foot.uv.Coord(axis);
        return mySurface.Period(axis) == 0.0 &&
               (step.Coord(axis) < 0.0 ? value <= mySurface.Min(axis) : value >= mySurface.Max(axis));
    };
    if (isBlocked(kAxisU) || isBlocked(kAxisV)) {
        step = {StepAlong(foot.du, move), StepAlong(foot.dv, move)};
        const bool blockedU = isBlocked(kAxisU);
        const bool blockedV = isBlocked(kAxisV);
        step = {blockedU ? 0.0 : step.X(), blockedV ? 0.0 : step.Y()};
    }
    for (const int axis : {kAxisU, kAxisV})
        if (const double limit = mySurface.Period(axis) / 8; limit > 0.0)
            step.SetCoord(axis, std::clamp(step.Coord(axis), -limit, limit));
    return step;
}

AlgoFix_Foot AlgoFix_Projector::Near(const gp_Pnt& point, const gp_XY& guess) const
{
    if (mySurface.IsElementary()) {
        const gp_XY uv = mySurface.Invert(point);
        return Evaluate(point, uv + mySurface.WholePeriods(guess - uv));
    }

    AlgoFix_Foot foot = Evaluate(point, guess);
    for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
        gp_XY step = StepWithinDomain(foot, point);
        if (!((foot.du * step.X() + foot.dv * step.Y()).Magnitude() > kSmallestStep + kStepPerDistance * foot.distance))
            break;

        AlgoFix_Foot next = Evaluate(point, foot.uv + step);
        for (int halving = 0; halving < kMaxHalvings && !(next.distance < foot.distance); ++halving) {
            step /= 3.0;
            next = Evaluate(point, foot.uv + step);
        }
        if (!(next.distance < foot.distance))
            break;
        foot = next;
    }
    return foot;
}

AlgoFix_Foot AlgoFix_Projector::Find(const gp_Pnt& point, const std::optional<gp_XY>& guess, double expected)
{
    if (mySurface.IsElementary())
        return Near(point, guess.value_or(gp_XY()));

    std::optional<AlgoFix_Foot> best;
    if (guess)
        best = Near(point, *guess);
    for (const bool dense : {false, true})
        if (!best || !(best->distance <= expected))
            Search(point, dense, expected, best);

    if (!(best->distance <= expected))
        TryOtherTurns(point, expected, best);

    if (guess)
        best->uv += mySurface.WholePeriods(*guess - best->uv);
    return *best;
}

void AlgoFix_Projector::Search(const gp_Pnt& point, bool dense, double expected, std::optional<AlgoFix_Foot>& best)
{
    const std::vector<Seed>& seeds = Seeds(dense);
    std::vector<std::pair<double, std::size_t>> ranking;
    ranking.reserve(seeds.size());
    for (const Seed& seed : seeds) {
        const gp_Vec offset(seed.point, point);
        const double square = (offset - seed.ruling * offset.Dot(seed.ruling)).SquareMagnitude();
        ranking.emplace_back(std::isfinite(square) ? square : Precision::Infinite(), ranking.size());
    }
    const std::size_t tries = std::min(dense ? kDenseTries : kCoarseTries, ranking.size());
    std::partial_sort(ranking.begin(), ranking.begin() + static_cast<std::ptrdiff_t>(tries), ranking.end());

    // Only a clear gain is worth leaving the guess, which may be the same sheet's nearest point already.
    for (std::size_t i = 0; i < tries && !(best && best->distance <= expected); ++i) {
        const AlgoFix_Foot foot = Near(point, seeds[ranking[i].second].uv);
        if (!best || foot.distance < 0.7 * best->distance)
            best = foot;
    }
}

double AlgoFix_Projector::Turning(int axis) const
{
    std::optional<double>& turning = myTurning[static_cast<std::size_t>(axis - kAxisU)];
    if (turning)
        return *turning;
    turning = 0.0;
    const double min = mySurface.Min(axis);
    const double max = mySurface.Max(axis);
    if (Precision::IsInfinite(min) || Precision::IsInfinite(max))
        return *turning;

    gp_XY uv;
    const int other = OtherAxis(axis);
    uv.SetCoord(other, Within(mySurface.Min(other), mySurface.Max(other)));
    gp_Vec previous;
    for (int i = 0; i <= kTurningSamples; ++i) {
        uv.SetCoord(axis, std::lerp(min, max, static_cast<double>(i) / kTurningSamples));
        gp_Pnt point;
        gp_Vec du, dv;
        mySurface.Adaptor().D1(uv.X(), uv.Y(), point, du, dv);
        const gp_Vec tangent = axis == kAxisU ? du : dv;
        if (i > 0 && tangent.Magnitude() > gp::Resolution() && previous.Magnitude() > gp::Resolution())
            *turning += tangent.Angle(previous);
        previous = tangent;
    }
    return *turning;
}

void AlgoFix_Projector::TryOtherTurns(const gp_Pnt& point, double expected, std::optional<AlgoFix_Foot>& best)
{
    const gp_XY start = best->uv;
    for (const int axis : {kAxisU, kAxisV}) {
        const double turning = Turning(axis);
        if (!(turning > kWinding) || mySurface.Period(axis) > 0.0)
            continue;
        const double turn = (mySurface.Max(axis) - mySurface.Min(axis)) * 2.0 * std::numbers::pi / turning;
        for (int away = 1; away <= kMaxTurnsAway; ++away)
            for (const double side : {-1.0, 1.0}) {
                gp_XY uv = start;
                uv.ChangeCoord(axis) += side * away * turn;
                // The turns may be uneven, so a turn that ends just past the domain is its last.
                if (uv.Coord(axis) < mySurface.Min(axis) - turn / 2 || uv.Coord(axis) > mySurface.Max(axis) + turn / 2)
                    continue;
                const AlgoFix_Foot foot = Near(point, uv);
                if (foot.distance < 0.7 * best->distance)
                    best = foot;
                if (best->distance <= expected)
                    return;
            }
    }
}

std::vector<double> AlgoFix_Projector::SeedLevels(int axis, bool dense) const
{
    const double min = mySurface.Min(axis);
    const double max = mySurface.Max(axis);
    if (Precision::IsInfinite(min) || Precision::IsInfinite(max))
        return {Within(min, max)};

    std::vector<double> knots = {min, max};
    if (dense && mySurface.Adaptor().GetType() == GeomAbs_BSplineSurface) {
        const auto spline = mySurface.Adaptor().BSpline();
        const auto& all = axis == kAxisU ? spline->UKnots() : spline->VKnots();
        knots.assign(all.begin(), all.end());
    }

    // Evenly spread over the knot spans, so that the seeds are dense where the surface has detail. Without knots to
    // go by, they follow how far the surface turns, so that each turn of a thread has several.
    const int spans = static_cast<int>(knots.size()) - 1;
    int count = kCoarseLevels;
    if (dense && spans > 1)
        count = std::clamp(2 * spans, kDenseLevels, kMaxDenseLevels);
    else if (dense)
        count = std::clamp(Turning(axis) > kWinding ? static_cast<int>(Turning(axis) / kRadiansPerSide) : 0,
                           kDenseLevels, kMaxDenseLevels);
    std::vector<double> levels;
    for (int i = 0; i < count; ++i) {
        const double position = (i + 0.5) * spans / count;
        const auto span = static_cast<std::size_t>(position);
        levels.push_back(std::lerp(knots[span], knots[span + 1], position - static_cast<double>(span)));
    }
    return levels;
}

const std::vector<AlgoFix_Projector::Seed>& AlgoFix_Projector::Seeds(bool dense)
{
    std::vector<Seed>& seeds = mySeeds[dense];
    if (!seeds.empty())
        return seeds;

    const std::vector<double> vLevels = SeedLevels(kAxisV, dense);
    for (const double u : SeedLevels(kAxisU, dense))
        for (const double v : vLevels) {
            Seed& seed = seeds.emplace_back(Seed{{u, v}, mySurface.Value({u, v}), {}});
            if (vLevels.size() > 1)
                continue;
            const gp_Vec ruling(seed.point, mySurface.Value({u, v + 0.5}));
            if (ruling.Magnitude() > gp::Resolution())
                seed.ruling = ruling / ruling.Magnitude();
        }
    return seeds;
}

} // namespace orvek::internal
