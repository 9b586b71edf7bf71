/*
 * The search makes two passes over the given edges of all plans. The first files the sides of
 * faces that take most of their surface under their edge; the second compares the sides of the
 * other faces with them. On both sides of a shared edge, a unit vector into the face is taken, and
 * the dot product tells folding from continuing. The verdict waits until all neighbours have been
 * seen.
 */
#include <AlgoFix/AlgoFix_Folds.hpp>

#include <Geom_Surface.hxx>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace orvek::internal {
namespace {

//! Faces that meet within about two degrees are tangent.
constexpr double kTangentCosine = 0.9995;

//! Off the middle, where faces of a symmetrical part often touch without being tangent elsewhere.
constexpr double kPlaces[] = {0.31, 0.77};

struct Side
{
    std::size_t plan;
    const AlgoFix_Coedge* coedge;
};

template <typename Visit>
void ForEachSide(const std::vector<AlgoFix_FacePlan>& plans, bool takesMost, const Visit& visit)
{
    for (std::size_t i = 0; i < plans.size(); ++i)
        if (plans[i].takesMostOfSurface == takesMost)
            for (const AlgoFix_Region& region : plans[i].regions)
                for (const AlgoFix_Loop& loop : region)
                    for (const AlgoFix_Coedge& coedge : loop.coedges)
                        if (coedge.kind == AlgoFix_Coedge::Kind::Given)
                            visit(Side{i, &coedge});
}

//! The unit vector that leads from the edge into the face, or not a number where there is none.
gp_XYZ Inward(const AlgoFix_Coedge& coedge, const Geom_Surface& surface, double parameter)
{
    // Without a p-curve, the normal is taken at the parameter origin, which serves where it is the
    // same everywhere, as on a plane.
    const gp_Pnt2d uv = coedge.pcurve ? coedge.pcurve->Value(parameter) : gp_Pnt2d();
    gp_Pnt point;
    gp_Vec du, dv;
    surface.D1(uv.X(), uv.Y(), point, du, dv);
    // With the normal along Z and the tangent along X, this gives Y, the left side. A reversed
    // coedge has its face on the right, hence the negative divisor.
    const gp_XYZ left = du.Crossed(dv).Crossed(coedge.curve->DN(parameter, 1)).XYZ();
    return left / (coedge.reversed ? -left.Modulus() : left.Modulus());
}

} // namespace

std::vector<std::size_t> AlgoFix_FindFoldedFaces(const std::vector<AlgoFix_FacePlan>& plans)
{
    constexpr std::size_t kMaxSides = 8;
    std::unordered_map<const TopoDS_TShape*, std::vector<Side>> suspects;
    ForEachSide(plans, true, [&](const Side& side) {
        if (std::vector<Side>& sides = suspects[side.coedge->edge.TShape().get()]; sides.size() < kMaxSides)
            sides.push_back(side);
    });
    if (suspects.empty())
        return {};

    std::vector<bool> folds(plans.size()), continues(plans.size());
    const auto compare = [&](const Side& suspect, const Side& neighbour) {
        // Both sides lie on one edge, so equal parameters mean equal points. Ranges 0 to 10 and 4
        // to 12 share 4 to 10, which is probed at 5.86 and 8.62.
        const double first = std::max(suspect.coedge->ends[0].parameter, neighbour.coedge->ends[0].parameter);
        const double last = std::min(suspect.coedge->ends[1].parameter, neighbour.coedge->ends[1].parameter);
        const auto cosine = [&](double place) {
            const double parameter = std::lerp(first, last, place);
            return Inward(*suspect.coedge, *plans[suspect.plan].surface, parameter) *
                   Inward(*neighbour.coedge, *plans[neighbour.plan].surface, parameter);
        };
        // Both vectors lead away from the edge, so a smooth continuation gives about -1 and a fold
        // about +1. Without a common range, the mean is 0 and decides nothing; a vector that is
        // not a number fails the comparison below and sets no flag either.
        const double mean = first < last ? (cosine(kPlaces[0]) + cosine(kPlaces[1])) / 2 : 0.0;
        if (std::abs(mean) > kTangentCosine)
            (mean > 0.0 ? folds : continues)[suspect.plan] = true;
    };
    ForEachSide(plans, false, [&](const Side& neighbour) {
        if (const auto found = suspects.find(neighbour.coedge->edge.TShape().get()); found != suspects.end())
            for (const Side& suspect : found->second)
                compare(suspect, neighbour);
    });

    std::vector<std::size_t> folded;
    // One smooth neighbour is enough to clear a face, however many others it folds onto.
    for (std::size_t i = 0; i < plans.size(); ++i)
        if (folds[i] && !continues[i])
            folded.push_back(i);
    return folded;
}

} // namespace orvek::internal
