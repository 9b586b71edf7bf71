#include <AlgoFix/AlgoFix_Poles.hpp>

#include <BRep_Tool.hxx>
#include <GeomAdaptor_Curve.hxx>

#include <algorithm>
#include <cmath>

namespace orvek::internal {
namespace {

constexpr int kSamples = 16;
constexpr int kNewtonSteps = 8;

//! An edge that meets a pole leaves it by this many times the distance at which it meets it.
constexpr double kDeparture = 8.0;

//! An edge that only passes a pole must come this many times nearer to it than a vertex.
constexpr double kPassageRatio = 10.0;

double Approach(const Adaptor3d_Curve& curve, const gp_Pnt& target, double parameter, double min, double max)
{
    for (int step = 0; step < kNewtonSteps; ++step) {
        gp_Pnt point;
        gp_Vec tangent;
        curve.D1(parameter, point, tangent);
        const double change = gp_Vec(point, target).Dot(tangent) / tangent.SquareMagnitude();
        if (!std::isfinite(change))
            break;
        parameter = std::clamp(parameter + change, min, max);
    }
    return parameter;
}

//! The parameters, in rising order, at which the inside of the coedge meets a pole.
std::vector<double> Passages(const AlgoFix_Coedge& coedge, const AlgoFix_Surface& surface, double reach)
{
    const GeomAdaptor_Curve curve(coedge.curve);
    const double first = coedge.ends[0].parameter;
    const double step = (coedge.ends[1].parameter - first) / kSamples;

    std::vector<double> passages;
    gp_Pnt lastStop = curve.Value(first);
    gp_Pnt from = lastStop;
    const gp_Pnt end = curve.Value(coedge.ends[1].parameter);
    for (int i = 0; i < kSamples; ++i) {
        const double start = first + i * step;
        const gp_Pnt to = curve.Value(start + step);
        for (const AlgoFix_Pole& pole : surface.Poles()) {
            if (from.Distance(pole.point) + to.Distance(pole.point) > 1.5 * from.Distance(to) + 2.0 * reach)
                continue;
            const double parameter = Approach(curve, pole.point, start + step / 2, start, start + step);
            const gp_Pnt point = curve.Value(parameter);
            const double previous = passages.empty() ? first : passages.back();
            const bool repeats = parameter - previous < 2.0 * step && point.Distance(lastStop) <= 2.0 * reach;
            const bool isEnd = i >= kSamples - 2 && point.Distance(end) <= 2.0 * reach;
            if (parameter > previous && !repeats && !isEnd &&
                point.Distance(pole.point) <= reach / kPassageRatio + pole.extent) {
                passages.push_back(parameter);
                lastStop = point;
            }
        }
        from = to;
    }
    return passages;
}

void CutAtPoles(AlgoFix_Loop& loop, const AlgoFix_Surface& surface, double reach)
{
    std::vector<AlgoFix_Coedge> pieces;
    for (AlgoFix_Coedge& rest : loop.coedges) {
        std::vector<double> passages = Passages(rest, surface, reach + rest.ends[0].gap + rest.ends[1].gap);
        if (rest.reversed)
            std::reverse(passages.begin(), passages.end());
        for (const double parameter : passages) {
            pieces.push_back(rest);
            rest.Entry() = {parameter, AlgoFix_Coedge::MakeVertex(rest.curve->Value(parameter)), 0.0, true};
            pieces.back().Exit() = rest.Entry();
        }
        pieces.push_back(std::move(rest));
    }
    loop.coedges = std::move(pieces);
}

//! The pole at one end of a coedge, or -1. Two poles can be one point in space; then the edge's course decides.
int PoleAt(const AlgoFix_Coedge& coedge, bool atEntry, const AlgoFix_Surface& surface, AlgoFix_Projector& projector,
           double reach)
{
    const TopoDS_Vertex& vertex = (atEntry ? coedge.Entry() : coedge.Exit()).vertex;
    const auto& poles = surface.Poles();
    int found = -1;
    for (std::size_t i = 0; i < poles.size(); ++i) {
        const AlgoFix_Pole& pole = poles[i];
        const double distance = BRep_Tool::Pnt(vertex).Distance(pole.point);
        if (distance > std::max({reach, 2.0 * BRep_Tool::Tolerance(vertex), 2.0 * pole.extent}) ||
            coedge.curve->Value(coedge.Parameter(0.5)).Distance(pole.point) <= kDeparture * distance)
            continue;

        if (found >= 0) {
            const AlgoFix_Pole& rival = poles[static_cast<std::size_t>(found)];
            const gp_XY uv = projector.Find(coedge.curve->Value(coedge.Parameter(atEntry ? 0.1 : 0.9)), {}, reach).uv;
            if (std::abs(uv.Coord(rival.axis) - rival.level) <= std::abs(uv.Coord(pole.axis) - pole.level))
                continue;
        }
        found = static_cast<int>(i);
    }
    return found;
}

} // namespace

void AlgoFix_MarkPoles(AlgoFix_Loop& loop, const AlgoFix_Surface& surface, AlgoFix_Projector& projector, double reach)
{
    if (surface.Poles().empty())
        return;

    // No curve on a cone runs smoothly through the apex.
    if (surface.Adaptor().GetType() != GeomAbs_Cone)
        CutAtPoles(loop, surface, reach);

    AlgoFix_Coedge* previous = &loop.coedges.back();
    for (AlgoFix_Coedge& coedge : loop.coedges) {
        const int arrival = PoleAt(*previous, false, surface, projector, reach);
        const int departure = arrival < 0 ? -1 : PoleAt(coedge, true, surface, projector, reach);
        if (departure >= 0) {
            previous->Exit().pole = arrival;
            coedge.Entry().pole = departure;
        }
        previous = &coedge;
    }
}

} // namespace orvek::internal
