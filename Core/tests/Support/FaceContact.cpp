#include <Support/FaceContact.hpp>

#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>

#include <algorithm>
#include <cmath>

namespace orvek::test {

gp_Vec2d FaceMotion::Push(double parameter, const gp_Pnt2d& point) const
{
    switch (kind) {
    case Kind::Shift:
        return direction;
    case Kind::Scale:
        return gp_Vec2d(centre, point);
    case Kind::Bend:
        return share->Value(parameter).X() * direction;
    }
    return {};
}

namespace {

//! Chords of a curved strand on the first look: enough that the contact lies within a chord of where the polygons
//! meet, so that each closer look needs only the chords round it.
constexpr int kCoarseChords = 32;
constexpr int kFineChords = 16;

//! Strides over [0, most] on the first look. A strand that moves by less than the width of another per stride cannot
//! pass through it unseen.
constexpr int kStrides = 128;
constexpr int kHalvings = 48;
constexpr int kMostLooks = 24;
constexpr int kMostWidenings = 64;

struct Sample
{
    double parameter = 0.0;
    gp_Pnt2d point;
    gp_Vec2d push;
};

//! A strand over a window of its range.
struct Polygon
{
    std::size_t strand = 0;
    std::vector<Sample> samples;
    bool fromStart = false; //!< the window begins where the strand does
    bool toEnd = false;
    bool moves = false;
};

//! Two chords that meet: each a polygon and the index of its first sample.
struct Hit
{
    std::size_t a = 0;
    std::size_t chordA = 0;
    std::size_t b = 0;
    std::size_t chordB = 0;
};

struct Box
{
    double left = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double top = 0.0;

    void Add(const gp_Pnt2d& point)
    {
        left = std::min(left, point.X());
        right = std::max(right, point.X());
        bottom = std::min(bottom, point.Y());
        top = std::max(top, point.Y());
    }

    bool Overlaps(const Box& other) const
    {
        return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
    }
};

Box BoxOf(const gp_Pnt2d& a, const gp_Pnt2d& b)
{
    Box box{a.X(), a.X(), a.Y(), a.Y()};
    box.Add(b);
    return box;
}

gp_Pnt2d At(const Sample& sample, double amount)
{
    return sample.point.XY() + amount * sample.push.XY();
}

bool IsStraight(const Handle(Geom2d_Curve) & curve)
{
    Handle(Geom2d_Curve) basis = curve;
    while (const auto trimmed = Handle(Geom2d_TrimmedCurve)::DownCast(basis))
        basis = trimmed->BasisCurve();
    return basis->DynamicType() == STANDARD_TYPE(Geom2d_Line);
}

Polygon Sampled(const std::vector<FaceStrand>& strands, std::size_t index, double from, double to, int chords,
                const FaceMotion& motion)
{
    const FaceStrand& strand = strands[index];
    Polygon polygon{index, {}, from == strand.first, to == strand.last, strand.moves};
    // A straight strand stays straight as long as it moves with the rest of its loop.
    const int count = IsStraight(strand.curve) && (!strand.moves || motion.IsRigid()) ? 1 : chords;
    for (int i = 0; i <= count; ++i) {
        const double parameter = i == count ? to : from + (to - from) * i / count;
        const gp_Pnt2d point = strand.curve->Value(parameter);
        polygon.samples.push_back({parameter, point, strand.moves ? motion.Push(parameter, point) : gp_Vec2d()});
    }
    return polygon;
}

double Cross(const gp_Pnt2d& origin, const gp_Pnt2d& a, const gp_Pnt2d& b)
{
    return gp_Vec2d(origin, a).Crossed(gp_Vec2d(origin, b));
}

//! Whether the point, which lies on the line through a and b, lies between them.
bool Within(const gp_Pnt2d& a, const gp_Pnt2d& b, const gp_Pnt2d& point)
{
    return std::min(a.X(), b.X()) <= point.X() && point.X() <= std::max(a.X(), b.X()) &&
           std::min(a.Y(), b.Y()) <= point.Y() && point.Y() <= std::max(a.Y(), b.Y());
}

bool Meet(const gp_Pnt2d& p1, const gp_Pnt2d& p2, const gp_Pnt2d& q1, const gp_Pnt2d& q2)
{
    const double d1 = Cross(p1, p2, q1);
    const double d2 = Cross(p1, p2, q2);
    const double d3 = Cross(q1, q2, p1);
    const double d4 = Cross(q1, q2, p2);
    const auto apart = [](double s, double t) { return (s > 0 && t < 0) || (s < 0 && t > 0); };
    if (apart(d1, d2) && apart(d3, d4))
        return true;
    return (d1 == 0 && Within(p1, p2, q1)) || (d2 == 0 && Within(p1, p2, q2)) || (d3 == 0 && Within(q1, q2, p1)) ||
           (d4 == 0 && Within(q1, q2, p2));
}

//! The vertices that a chord reaches at the ends of its strand.
std::pair<const void*, const void*> VerticesOf(const std::vector<FaceStrand>& strands, const Polygon& polygon,
                                               std::size_t chord)
{
    const FaceStrand& strand = strands[polygon.strand];
    const bool isFirst = polygon.fromStart && chord == 0;
    const bool isLast = polygon.toEnd && chord + 2 == polygon.samples.size();
    return {isFirst ? strand.start : nullptr, isLast ? strand.end : nullptr};
}

//! Whether two chords meet by design: they follow each other on one polygon, or both reach a vertex of their strands.
bool MeetByDesign(const std::vector<FaceStrand>& strands, const Polygon& p, std::size_t i, const Polygon& q,
                  std::size_t j)
{
    if (&p == &q && (i == j || i + 1 == j || j + 1 == i))
        return true;
    const auto [pStart, pEnd] = VerticesOf(strands, p, i);
    const auto [qStart, qEnd] = VerticesOf(strands, q, j);
    return (pStart && (pStart == qStart || pStart == qEnd)) || (pEnd && (pEnd == qStart || pEnd == qEnd));
}

std::optional<Hit> TouchBetween(const std::vector<FaceStrand>& strands, const std::vector<Polygon>& polygons,
                                const std::vector<std::vector<gp_Pnt2d>>& points, std::size_t a, std::size_t b)
{
    const std::vector<gp_Pnt2d>& p = points[a];
    const std::vector<gp_Pnt2d>& q = points[b];
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const Box chord = BoxOf(p[i], p[i + 1]);
        for (std::size_t j = a == b ? i + 2 : 0; j + 1 < q.size(); ++j)
            if (chord.Overlaps(BoxOf(q[j], q[j + 1])) && Meet(p[i], p[i + 1], q[j], q[j + 1]) &&
                !MeetByDesign(strands, polygons[a], i, polygons[b], j))
                return Hit{a, i, b, j};
    }
    return {};
}

//! Two chords that meet after the motion has gone `amount`, of which at least one moves.
std::optional<Hit> Touch(const std::vector<FaceStrand>& strands, const std::vector<Polygon>& polygons,
                         const FaceMotion& motion, double amount)
{
    std::vector<std::vector<gp_Pnt2d>> points(polygons.size());
    std::vector<Box> boxes(polygons.size());
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        for (const Sample& sample : polygons[i].samples)
            points[i].push_back(At(sample, amount));
        boxes[i] = BoxOf(points[i].front(), points[i].back());
        for (const gp_Pnt2d& point : points[i])
            boxes[i].Add(point);
    }
    for (std::size_t a = 0; a < polygons.size(); ++a)
        for (std::size_t b = a; b < polygons.size(); ++b) {
            const bool moves = polygons[a].moves || polygons[b].moves;
            const bool keepApart = polygons[a].moves && polygons[b].moves && motion.IsRigid();
            if (!moves || keepApart || !boxes[a].Overlaps(boxes[b]))
                continue;
            if (const std::optional<Hit> hit = TouchBetween(strands, polygons, points, a, b))
                return hit;
        }
    return {};
}

//! Narrows [low, high], over which the polygons come to meet, keeping the chords that meet at `high`.
void Bisect(const std::vector<FaceStrand>& strands, const std::vector<Polygon>& polygons, const FaceMotion& motion,
            double& low, double& high, Hit& hit)
{
    for (int i = 0; i < kHalvings && low < (low + high) / 2 && (low + high) / 2 < high; ++i) {
        const double middle = (low + high) / 2;
        if (const std::optional<Hit> touched = Touch(strands, polygons, motion, middle)) {
            high = middle;
            hit = *touched;
        } else
            low = middle;
    }
}

//! How far the curve strays from a chord at its middle, after the motion has gone `amount`.
double StrayOf(const std::vector<FaceStrand>& strands, const Polygon& polygon, std::size_t chord,
               const FaceMotion& motion, double amount)
{
    const Sample& from = polygon.samples[chord];
    const Sample& to = polygon.samples[chord + 1];
    const FaceStrand& strand = strands[polygon.strand];
    const double parameter = (from.parameter + to.parameter) / 2;
    const gp_Pnt2d middle = strand.curve->Value(parameter);
    const gp_Pnt2d moved = strand.moves ? middle.XY() + amount * motion.Push(parameter, middle).XY() : middle;
    return moved.Distance((At(from, amount).XY() + At(to, amount).XY()) / 2);
}

double Stray(const std::vector<FaceStrand>& strands, const std::vector<Polygon>& polygons, const Hit& hit,
             const FaceMotion& motion, double amount)
{
    return std::max(StrayOf(strands, polygons[hit.a], hit.chordA, motion, amount),
                    StrayOf(strands, polygons[hit.b], hit.chordB, motion, amount));
}

std::pair<double, double> WindowRound(const Polygon& polygon, std::size_t chord)
{
    const std::size_t last = polygon.samples.size() - 1;
    return {polygon.samples[chord == 0 ? 0 : chord - 1].parameter,
            polygon.samples[std::min(chord + 2, last)].parameter};
}

//! The chords round the two that meet, sampled finely; windows of one strand that overlap become one.
std::vector<Polygon> CloserLook(const std::vector<FaceStrand>& strands, const std::vector<Polygon>& polygons,
                                const Hit& hit, const FaceMotion& motion)
{
    const Polygon& p = polygons[hit.a];
    const Polygon& q = polygons[hit.b];
    auto [pFrom, pTo] = WindowRound(p, hit.chordA);
    const auto [qFrom, qTo] = WindowRound(q, hit.chordB);
    if (p.strand == q.strand && pFrom <= qTo && qFrom <= pTo) {
        pFrom = std::min(pFrom, qFrom);
        pTo = std::max(pTo, qTo);
        return {Sampled(strands, p.strand, pFrom, pTo, 2 * kFineChords, motion)};
    }
    return {Sampled(strands, p.strand, pFrom, pTo, kFineChords, motion),
            Sampled(strands, q.strand, qFrom, qTo, kFineChords, motion)};
}

//! The push of the moving chord of a hit, as long as the motion moves its points.
double PushOf(const std::vector<Polygon>& polygons, const Hit& hit)
{
    const Polygon& moving = polygons[hit.a].moves ? polygons[hit.a] : polygons[hit.b];
    const std::size_t chord = polygons[hit.a].moves ? hit.chordA : hit.chordB;
    return std::max(moving.samples[chord].push.Magnitude(), moving.samples[chord + 1].push.Magnitude());
}

//! Brackets the contact of finer polygons, which lies near the coarser contact at `high`: first `stride` away from it,
//! then twice as far each time.
bool Rebracket(const std::vector<FaceStrand>& strands, const std::vector<Polygon>& polygons, const FaceMotion& motion,
               double stride, double& low, double& high, Hit& hit)
{
    if (const std::optional<Hit> touched = Touch(strands, polygons, motion, high)) {
        hit = *touched;
        for (int i = 0; i < kMostWidenings; ++i, stride *= 2)
            if (!Touch(strands, polygons, motion, high - stride)) {
                low = high - stride;
                return true;
            }
        return false;
    }
    double apart = high;
    for (int i = 0; i < kMostWidenings; ++i, stride *= 2) {
        if (const std::optional<Hit> touched = Touch(strands, polygons, motion, high + stride)) {
            low = apart;
            high += stride;
            hit = *touched;
            return true;
        }
        apart = high + stride;
    }
    return false;
}

} // namespace

std::optional<FaceContact> FindContact(const std::vector<FaceStrand>& strands, const FaceMotion& motion, double most,
                                       double precision)
{
    std::vector<Polygon> polygons;
    for (std::size_t i = 0; i < strands.size(); ++i)
        polygons.push_back(Sampled(strands, i, strands[i].first, strands[i].last, kCoarseChords, motion));
    if (Touch(strands, polygons, motion, 0.0))
        return {};

    double low = 0.0;
    double high = 0.0;
    std::optional<Hit> hit;
    for (int stride = 1; stride <= kStrides && !hit; ++stride) {
        low = high;
        high = most * stride / kStrides;
        hit = Touch(strands, polygons, motion, high);
    }
    if (!hit)
        return {};
    Bisect(strands, polygons, motion, low, high, *hit);

    for (int look = 0; look < kMostLooks; ++look) {
        const double stray = Stray(strands, polygons, *hit, motion, high);
        if (stray <= precision)
            break;
        std::vector<Polygon> closer = CloserLook(strands, polygons, *hit, motion);
        Hit closerHit = *hit;
        double closerLow = low;
        double closerHigh = high;
        const double stride = std::max(stray / std::max(PushOf(polygons, *hit), 1e-300), high - low);
        if (!Rebracket(strands, closer, motion, stride, closerLow, closerHigh, closerHit))
            break;
        Bisect(strands, closer, motion, closerLow, closerHigh, closerHit);
        polygons = std::move(closer);
        low = closerLow;
        high = closerHigh;
        hit = closerHit;
    }

    const bool aMoves = polygons[hit->a].moves;
    const Polygon& moving = aMoves ? polygons[hit->a] : polygons[hit->b];
    const std::size_t chord = aMoves ? hit->chordA : hit->chordB;
    const double parameter = (moving.samples[chord].parameter + moving.samples[chord + 1].parameter) / 2;
    return FaceContact{high, moving.strand, parameter, aMoves ? polygons[hit->b].strand : polygons[hit->a].strand};
}

} // namespace orvek::test
