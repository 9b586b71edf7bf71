/*
 * Loads a face into its surface, placement and ordered loops, and changes the curves of its edges
 * in place. Loading runs once, in the constructor, and the other methods rest on what it leaves
 * behind, so they need it to have succeeded. A change reads the pair of curves of an edge, makes a
 * rigidly moved copy or two matching splines with movable poles, and writes the result back to the
 * edge. Surface and space curves have frames of their own, so points and motions pass through
 * those locations before they are compared.
 */
#include <Support/FaceSheet.hpp>

#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_CurveRepresentation.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <ElSLib.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2dConvert_ApproxCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <cmath>

namespace orvek::test {
namespace {

constexpr int kDeviationChords = 40;

//! A spline made by approximation strays from its curve by at most this share of the edge's tolerance, and the pair
//! of splines from each other by at most this much more than the curves did.
constexpr double kApproximation = 1e-4;
// At a tolerance of 1e-3 the pair may stray 1e-5 further than before, while each approximation is
// asked for 1e-7.
constexpr double kSplineSlack = 1e-2;
constexpr int kMostSpans = 64;
constexpr int kMostDegree = 9;

//! Knots closer than this share of the range are one.
constexpr double kKnotNoise = 1e-12;
// Looser than `kKnotNoise`, so knots that were taken as one on insertion also pass as equal in the
// comparison afterwards.
constexpr double kAlikeNoise = 1e-9;

// From degree 3 on, a simple knot keeps the second derivative continuous, so a moved pole leaves
// no kink at the knots that `Refine` adds.
constexpr int kLeastBentDegree = 3;

// A trim only bounds the surface and leaves its parameters as they are, so the basis can stand in
// for it wherever the kind or the frame matters.
Handle(Geom_Surface) BasisOf(Handle(Geom_Surface) surface)
{
    while (const auto trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(surface))
        surface = trimmed->BasisSurface();
    return surface;
}

// Expects a surface already stripped of its trims; a trimmed plane would fall through to
// `NoMotion`.
FaceSheet::Rigidity RigidityOf(const Handle(Geom_Surface) & basis)
{
    if (basis->IsKind(STANDARD_TYPE(Geom_Plane)) || basis->IsKind(STANDARD_TYPE(Geom_CylindricalSurface)))
        return FaceSheet::Rigidity::Any;
    // A step in v moves along the meridian, where the distance from the axis may change, so only
    // the turn in u maps these surfaces onto themselves.
    if (basis->IsKind(STANDARD_TYPE(Geom_ConicalSurface)) || basis->IsKind(STANDARD_TYPE(Geom_SphericalSurface)) ||
        basis->IsKind(STANDARD_TYPE(Geom_ToroidalSurface)) || basis->IsKind(STANDARD_TYPE(Geom_SurfaceOfRevolution)))
        return FaceSheet::Rigidity::AlongU;
    if (basis->IsKind(STANDARD_TYPE(Geom_SurfaceOfLinearExtrusion)))
        return FaceSheet::Rigidity::AlongV;
    return FaceSheet::Rigidity::NoMotion;
}

// The data are shared by every copy of the edge that has the same TShape, whatever its orientation
// or location, so a change made through the reference shows in all of them, although `edge` is
// const.
BRep_TEdge& DataOf(const TopoDS_Edge& edge)
{
    return static_cast<BRep_TEdge&>(*edge.TShape());
}

//! Whether converting the curve to a B-spline keeps its parameters: its points are polynomials of them.
template <class Line, class BSpline, class Bezier, class Trimmed, class Curve>
bool IsPolynomial(opencascade::handle<Curve> curve)
{
    while (const auto trimmed = opencascade::handle<Trimmed>::DownCast(curve))
        curve = trimmed->BasisCurve();
    if (curve->IsKind(STANDARD_TYPE(Line)))
        return true;
    if (const auto spline = opencascade::handle<BSpline>::DownCast(curve))
        return !spline->IsRational();
    // Circles, ellipses and other kinds fail this cast too and count as not polynomial. The
    // rational spline of a circle, for one, runs through the same points but not at the same
    // angles.
    const auto bezier = opencascade::handle<Bezier>::DownCast(curve);
    return bezier && !bezier->IsRational();
}

//! The curve over [first, last] as a B-spline: converted, or approximated within `approximation` if that is not 0
//! and the conversion would not keep the parameters.
Handle(Geom_BSplineCurve) SplineOf(const Handle(Geom_Curve) & curve, double first, double last, double approximation)
{
    const Handle(Geom_Curve) piece = new Geom_TrimmedCurve(curve, first, last);
    if (approximation == 0 || IsPolynomial<Geom_Line, Geom_BSplineCurve, Geom_BezierCurve, Geom_TrimmedCurve>(curve))
        return GeomConvert::CurveToBSplineCurve(piece);
    // A result may exist even though the spans ran out before the tolerance was met, which is why
    // `Splines` measures the finished pair again.
    const GeomConvert_ApproxCurve approximated(piece, approximation, GeomAbs_C2, kMostSpans, kMostDegree);
    return approximated.HasResult() ? approximated.Curve() : nullptr;
}

Handle(Geom2d_BSplineCurve)
    SplineOf(const Handle(Geom2d_Curve) & curve, double first, double last, double approximation)
{
    const Handle(Geom2d_Curve) piece = new Geom2d_TrimmedCurve(curve, first, last);
    if (approximation == 0 ||
        IsPolynomial<Geom2d_Line, Geom2d_BSplineCurve, Geom2d_BezierCurve, Geom2d_TrimmedCurve>(curve))
        return Geom2dConvert::CurveToBSplineCurve(piece);
    const Geom2dConvert_ApproxCurve approximated(piece, approximation, GeomAbs_C2, kMostSpans, kMostDegree);
    return approximated.HasResult() ? approximated.Curve() : nullptr;
}

//! Raises each multiplicity of an inner knot of `to` to what it is in `from`, adding the knot where it lacks.
template <class From, class To>
void InsertInnerKnots(const From& from, To& to, double noise)
{
    // The end knots are left out: once the degrees agree, the splines of trimmed curves have the
    // same full multiplicity there. A spline without inner knots adds nothing.
    for (int i = 2; i < from.NbKnots(); ++i) {
        TColStd_Array1OfReal knot(1, 1);
        knot(1) = from.Knot(i);
        TColStd_Array1OfInteger multiplicity(1, 1);
        multiplicity(1) = from.Multiplicity(i);
        // With the last argument false the multiplicity is raised to the given value, not by it: 1
        // against 3 becomes 3, and 3 against 1 stays 3.
        to.InsertKnots(knot, multiplicity, noise, false);
    }
}

bool AreAlike(const Geom_BSplineCurve& curve, const Geom2d_BSplineCurve& pcurve)
{
    // Equal counts also make the indices of the loops below valid for both curves.
    if (curve.Degree() != pcurve.Degree() || curve.NbPoles() != pcurve.NbPoles() || curve.NbKnots() != pcurve.NbKnots())
        return false;
    // The noise grows with the size of the parameters: for a range of 0 to 100 it is 1e-9 * 101,
    // about 1e-7.
    const double noise = kAlikeNoise * (1.0 + std::abs(curve.LastParameter()) + std::abs(curve.FirstParameter()));
    for (int i = 1; i <= curve.NbKnots(); ++i)
        if (std::abs(curve.Knot(i) - pcurve.Knot(i)) > noise || curve.Multiplicity(i) != pcurve.Multiplicity(i))
            return false;
    // Weights that are proportional give every pole the same share.
    for (int i = 1; i <= curve.NbPoles(); ++i) {
        // Cross products compare the ratios without a division: weights 1, 0.5 against 2, 1 give
        // 0.5 * 2 and 1 * 1, which agree.
        const double one = curve.Weight(i) * pcurve.Weight(1);
        const double other = pcurve.Weight(i) * curve.Weight(1);
        if (std::abs(one - other) > kAlikeNoise * std::abs(one))
            return false;
    }
    return true;
}

// Raising degrees and inserting knots leave the shape and parameters of a spline alone, so only
// the description changes. Both curves may have been altered even when the answer is false.
bool Harmonize(Geom_BSplineCurve& curve, Geom2d_BSplineCurve& pcurve)
{
    const int degree = std::max(curve.Degree(), pcurve.Degree());
    // Raising the degree raises the multiplicities of the knots as well, so it has to come before
    // these are matched.
    if (curve.Degree() < degree)
        curve.IncreaseDegree(degree);
    if (pcurve.Degree() < degree)
        pcurve.IncreaseDegree(degree);
    const double noise = kKnotNoise * (curve.LastParameter() - curve.FirstParameter());
    // The first call gives the p-curve the knots of both, the second hands them back: with inner
    // knots 0.3 and 0.6, the p-curve gains 0.3 and then the curve gains 0.6.
    InsertInnerKnots(curve, pcurve, noise);
    InsertInnerKnots(pcurve, curve, noise);
    return AreAlike(curve, pcurve);
}

} // namespace

FaceSheet::FaceSheet(const TopoDS_Face& face) : myFace(TopoDS::Face(face.Oriented(TopAbs_FORWARD)))
{
    // Called in the body because `Load` fills members declared after `myIsLoaded`; from the
    // initializer list, their own initializers would run later and wipe the result.
    myIsLoaded = Load();
}

bool FaceSheet::Load()
{
    // The surface comes without its location, as the edges refer to it, so that their p-curves can
    // be recognised by surface and location below.
    mySurface = BRep_Tool::Surface(myFace, myLocation);
    if (!mySurface)
        return false;
    const Handle(Geom_Surface) basis = BasisOf(mySurface);
    myIsPlane = basis->IsKind(STANDARD_TYPE(Geom_Plane));
    myRigidity = RigidityOf(basis);

    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(myFace, TopAbs_EDGE, edges);
    for (int i = 1; i <= edges.Extent(); ++i) {
        // An edge stores the location of a surface relative to its own, so the location of the
        // face is divided by that of the edge before the comparison.
        const TopLoc_Location own = myLocation.Predivided(edges(i).Location());
        BRep_ListOfCurveRepresentation& representations = DataOf(TopoDS::Edge(edges(i))).ChangeCurves();
        // `Remove` already steps to the next item, so `Next` is called only when nothing was
        // removed; calling both would skip one. Curves in space are not curves on a surface and
        // stay.
        for (BRep_ListIteratorOfListOfCurveRepresentation it(representations); it.More();)
            if (it.Value()->IsCurveOnSurface() && !it.Value()->IsCurveOnSurface(mySurface, own))
                representations.Remove(it);
            else
                it.Next();
    }

    const TopoDS_Wire outer = BRepTools::OuterWire(myFace);
    for (TopoDS_Iterator child(myFace); child.More(); child.Next()) {
        if (child.Value().ShapeType() != TopAbs_WIRE)
            return false;
        FaceLoop loop{TopoDS::Wire(child.Value()), {}, child.Value().IsSame(outer)};
        std::size_t edgeCount = 0;
        for (TopoDS_Iterator edge(loop.wire); edge.More(); edge.Next())
            ++edgeCount;
        // The explorer goes from edge to edge through shared vertices and stops where it finds no
        // way on, so reaching fewer uses than the wire has edges reveals a gap.
        for (BRepTools_WireExplorer explorer(loop.wire, myFace); explorer.More(); explorer.Next()) {
            FaceUse use{explorer.Current(), {}, {}};
            // With the orientation taken into account, `start` and `end` swap for a reversed edge
            // and follow the loop, not the curve.
            TopExp::Vertices(use.edge, use.start, use.end, true);
            loop.uses.push_back(use);
        }
        if (loop.uses.empty() || loop.uses.size() != edgeCount)
            return false;
        myLoops.push_back(std::move(loop));
    }
    return !myLoops.empty();
}

gp_Pnt FaceSheet::Point(const gp_Pnt2d& uv) const
{
    return mySurface->Value(uv.X(), uv.Y()).Transformed(myLocation.Transformation());
}

gp_Vec FaceSheet::Image(const gp_Pnt2d& uv, const gp_Vec2d& move) const
{
    gp_Pnt point;
    gp_Vec alongU;
    gp_Vec alongV;
    mySurface->D1(uv.X(), uv.Y(), point, alongU, alongV);
    // Only the linear part of the placement acts on a vector. On a cylinder of radius 2 the move
    // (0.1, 0) gives a tangent vector of length 0.2.
    return (alongU * move.X() + alongV * move.Y()).Transformed(myLocation.Transformation());
}

gp_Vec2d FaceSheet::Reach(const gp_Pnt2d& uv, const gp_Vec2d& direction, double length) const
{
    // The direction need not be a unit one. On a cylinder of radius 2, (1, 0) has speed 2, so a
    // length of 0.1 takes the move (0.05, 0). Where the speed vanishes, as along u at the pole of
    // a sphere, the move is zero.
    const double speed = Image(uv, direction).Magnitude();
    return speed > gp::Resolution() ? direction * (length / speed) : gp_Vec2d();
}

gp_Vec2d FaceSheet::Direction(const gp_Pnt2d& uv, double angle) const
{
    const gp_Vec alongU = Image(uv, {1, 0});
    const gp_Vec alongV = Image(uv, {0, 1});
    const gp_Vec normal = alongU.Crossed(alongV);
    const gp_Vec2d plain(std::cos(angle), std::sin(angle));
    // Without a tangent plane the angle is taken in the parameters themselves.
    if (alongU.Magnitude() <= gp::Resolution() || normal.Magnitude() <= gp::Resolution())
        return plain;
    // The direction in the tangent plane, and the move on the face that the derivatives take to it.
    const gp_Dir first(alongU);
    const gp_Vec wanted = plain.X() * gp_Vec(first) + plain.Y() * gp_Vec(gp_Dir(normal).Crossed(first));
    // Solves the two equations that the dot products with both derivatives give for the move. The
    // determinant is the squared length of `normal`. On a cylinder of radius 2, 45 degrees give
    // (0.354, 0.707), normalized to (0.447, 0.894).
    const double uu = alongU.Dot(alongU);
    const double uv2 = alongU.Dot(alongV);
    const double vv = alongV.Dot(alongV);
    const double determinant = uu * vv - uv2 * uv2;
    const gp_Vec2d move((alongU.Dot(wanted) * vv - alongV.Dot(wanted) * uv2) / determinant,
                        (uu * alongV.Dot(wanted) - uv2 * alongU.Dot(wanted)) / determinant);
    return move.Magnitude() > gp::Resolution() ? move.Normalized() : plain;
}

double FaceSheet::MostSpeed(const gp_Pnt2d& uv) const
{
    // The last entry keeps the result above zero, since `Splines` divides by it.
    return std::max({Image(uv, {1, 0}).Magnitude(), Image(uv, {0, 1}).Magnitude(), gp::Resolution()});
}

std::optional<gp_Trsf> FaceSheet::RigidShift(const gp_Pnt2d& uv, const gp_Vec2d& shift) const
{
    gp_Trsf motion;
    if (myIsPlane) {
        // The image is already in the frame of the whole, so this branch returns before the change
        // of frame at the end.
        motion.SetTranslation(Image(uv, shift));
        return motion;
    }
    const Handle(Geom_Surface) basis = BasisOf(mySurface);
    // The comparison with 0 is exact: on a surface that allows one direction only, the slightest
    // part in the other yields no motion.
    const bool alongU = shift.Y() == 0;
    const bool alongV = shift.X() == 0;
    if (const auto elementary = Handle(Geom_ElementarySurface)::DownCast(basis);
        elementary && (myRigidity == Rigidity::Any || alongU)) {
        // u turns round the axis, with the frame's x towards its y.
        const gp_Ax3& frame = elementary->Position();
        // The axis is built from x and y because in a left-handed frame the main direction points
        // the other way and would reverse the turn.
        motion.SetRotation({frame.Location(), frame.XDirection().Crossed(frame.YDirection())}, shift.X());
        gp_Trsf lift;
        lift.SetTranslation(gp_Vec(frame.Direction()) * shift.Y());
        // Turn and lift share an axis, so their order does not matter: the shift (0.5, 3) on a
        // cylinder turns by 0.5 radians and lifts by 3.
        motion = lift * motion;
    } else if (const auto revolution = Handle(Geom_SurfaceOfRevolution)::DownCast(basis); revolution && alongU)
        motion.SetRotation(revolution->Axis(), shift.X());
    else if (const auto extrusion = Handle(Geom_SurfaceOfLinearExtrusion)::DownCast(basis); extrusion && alongV)
        motion.SetTranslation(gp_Vec(extrusion->Direction()) * shift.Y());
    else
        return {};
    const gp_Trsf& place = myLocation.Transformation();
    // The motion was built in the frame of the surface: points are taken there, moved, and brought
    // back.
    return place * motion * place.Inverted();
}

std::optional<EdgeCurves> FaceSheet::Curves(const TopoDS_Edge& edge) const
{
    if (BRep_Tool::Degenerated(edge))
        return {};
    EdgeCurves curves;
    curves.curve = BRep_Tool::Curve(edge, curves.location, curves.first, curves.last);
    double first = 0.0;
    double last = 0.0;
    Standard_Boolean isStored = Standard_False;
    curves.pcurve = BRep_Tool::CurveOnSurface(edge, myFace, first, last, &isStored);
    // Both curves have to share one range, because `EdgeCurves` holds only one. The negated
    // comparison also turns away a range that is not a number.
    if (!curves.curve || !curves.pcurve || !(curves.first < curves.last) ||
        std::abs(first - curves.first) > Precision::PConfusion() ||
        std::abs(last - curves.last) > Precision::PConfusion())
        return {};
    curves.isStored = isStored;
    return curves;
}

void FaceSheet::Replace(const TopoDS_Edge& edge, const EdgeCurves& curves) const
{
    const bool sameParameter = BRep_Tool::SameParameter(edge);
    const bool sameRange = BRep_Tool::SameRange(edge);
    const double tolerance = DataOf(edge).Tolerance();
    const BRep_Builder builder;
    builder.UpdateEdge(edge, curves.curve, curves.location, tolerance);
    // A derived p-curve is not stored, so the plane goes on deriving it from the new curve.
    if (curves.isStored)
        builder.UpdateEdge(edge, curves.pcurve, myFace, tolerance);
    // The range is held with the curves, so they have to be in place first.
    builder.Range(edge, curves.first, curves.last);
    builder.SameParameter(edge, sameParameter);
    builder.SameRange(edge, sameRange);
}

double FaceSheet::Deviation(const EdgeCurves& curves) const
{
    double deviation = 0.0;
    for (int i = 0; i <= kDeviationChords; ++i) {
        // The last sample takes the end itself, as the rounded sum could fall just outside the
        // range.
        const double parameter =
            i == kDeviationChords ? curves.last : curves.first + (curves.last - curves.first) * i / kDeviationChords;
        const gp_Pnt inSpace = curves.curve->Value(parameter).Transformed(curves.location.Transformation());
        deviation = std::max(deviation, inSpace.Distance(Point(curves.pcurve->Value(parameter))));
    }
    return deviation;
}

double FaceSheet::Deviation(const TopoDS_Edge& edge) const
{
    const std::optional<EdgeCurves> curves = Curves(edge);
    // Zero also stands for an edge without a usable pair of curves, such as a degenerated one.
    return curves ? Deviation(*curves) : 0.0;
}

double FaceSheet::Need(const TopoDS_Vertex& vertex) const
{
    const gp_Pnt point = BRep_Tool::Pnt(vertex);
    double need = 0.0;
    for (const FaceLoop& loop : myLoops)
        for (const FaceUse& use : loop.uses) {
            TopoDS_Vertex atFirst;
            TopoDS_Vertex atLast;
            // Orientation is ignored here, so the vertices match the first and last parameter of
            // the curves however the loop runs the edge.
            TopExp::Vertices(use.edge, atFirst, atLast);
            double first = 0.0;
            double last = 0.0;
            const Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(use.edge, myFace, first, last);
            TopLoc_Location location;
            double unused = 0.0;
            const Handle(Geom_Curve) curve = BRep_Tool::Curve(use.edge, location, unused, unused);
            // Both ends are tried, since a closed edge has the same vertex at each and may miss it
            // by different distances.
            for (const auto& [end, parameter] : {std::pair(atFirst, first), std::pair(atLast, last)}) {
                if (!end.IsSame(vertex))
                    continue;
                if (pcurve)
                    need = std::max(need, point.Distance(Point(pcurve->Value(parameter))));
                if (curve)
                    need =
                        std::max(need, point.Distance(curve->Value(parameter).Transformed(location.Transformation())));
            }
        }
    return need;
}

// Works only on a plane. Dropping the height over a plane is an affine map, so projecting the
// poles and keeping weights, knots and degree gives the exact projection at the same parameters.
Handle(Geom2d_BSplineCurve) FaceSheet::Projected(const Handle(Geom_BSplineCurve) & curve,
                                                 const TopLoc_Location& location) const
{
    // The pole in the frame of the surface, where the parameters of the plane are those of the face.
    const gp_Pln plane = Handle(Geom_Plane)::DownCast(BasisOf(mySurface))->Pln();
    const gp_Trsf toSurface = myLocation.Transformation().Inverted() * location.Transformation();
    TColgp_Array1OfPnt2d poles(1, curve->NbPoles());
    for (int i = 1; i <= curve->NbPoles(); ++i) {
        double u = 0.0;
        double v = 0.0;
        ElSLib::Parameters(plane, curve->Pole(i).Transformed(toSurface), u, v);
        poles(i) = {u, v};
    }
    TColStd_Array1OfReal weights(1, curve->NbPoles());
    curve->Weights(weights);
    return new Geom2d_BSplineCurve(poles, weights, curve->Knots(), curve->Multiplicities(), curve->Degree());
}

std::optional<EdgeSplines> FaceSheet::Splines(const EdgeCurves& curves, double tolerance) const
{
    const double allowed = Deviation(curves) + kSplineSlack * tolerance;
    const gp_Pnt2d middle = curves.pcurve->Value((curves.first + curves.last) / 2);
    // The exact conversion comes first. It fails for a circle round a cylinder, whose spline has
    // unequal weights while its straight p-curve has equal ones; the second pass then approximates
    // the circle without weights.
    for (const bool approximate : {false, true}) {
        const double inSpace = approximate ? kApproximation * tolerance : 0.0;
        EdgeSplines splines{SplineOf(curves.curve, curves.first, curves.last, inSpace), nullptr};
        if (!splines.curve)
            continue;
        // The tolerance in space becomes one in parameters: at a speed of 50, 1e-7 becomes 2e-9.
        // The speed is taken at the middle of the edge only.
        splines.pcurve = curves.isStored
                             ? SplineOf(curves.pcurve, curves.first, curves.last, inSpace / MostSpeed(middle))
                             : Projected(splines.curve, curves.location);
        if (!splines.pcurve || !Harmonize(*splines.curve, *splines.pcurve))
            continue;
        const EdgeCurves made{splines.curve,   curves.location, splines.pcurve,
                              curves.isStored, curves.first,    curves.last};
        // Splines of the same build can still run at different paces, which only the measured
        // distance shows.
        if (Deviation(made) <= allowed)
            return splines;
    }
    return {};
}

std::vector<FaceStrand> FaceSheet::Strands() const
{
    std::vector<FaceStrand> strands;
    for (const FaceLoop& loop : myLoops)
        for (const FaceUse& use : loop.uses) {
            FaceStrand strand;
            strand.curve = BRep_Tool::CurveOnSurface(use.edge, myFace, strand.first, strand.last);
            // One unusable p-curve empties the whole result, so a filled one has exactly one
            // strand per use, in the order of the loops.
            if (!strand.curve || !(strand.first < strand.last))
                return {};
            TopoDS_Vertex atFirst;
            TopoDS_Vertex atLast;
            TopExp::Vertices(use.edge, atFirst, atLast);
            // The address of the shared data identifies a vertex whatever its orientation; it
            // holds only as long as the shape lives.
            strand.start = atFirst.TShape().get();
            strand.end = atLast.TShape().get();
            strands.push_back(strand);
        }
    return strands;
}

std::optional<EdgeCurves> Moved(const EdgeCurves& curves, const gp_Trsf2d& onFace,
                                const std::optional<gp_Trsf>& inSpace)
{
    EdgeCurves moved = curves;
    std::optional<std::pair<double, double>> range;
    if (inSpace) {
        const gp_Trsf& place = curves.location.Transformation();
        // `inSpace` is given in the frame of the whole, while the curve is stored in its own.
        const gp_Trsf local = place.Inverted() * *inSpace * place;
        moved.curve = Handle(Geom_Curve)::DownCast(curves.curve->Transformed(local));
        // A scaling can stretch parameters: on a line scaled by 2, parameter 3 becomes 6, while
        // the angles of a circle stay.
        range = {curves.curve->TransformedParameter(curves.first, local),
                 curves.curve->TransformedParameter(curves.last, local)};
    }
    // A derived p-curve is left unmoved in the copy; `Replace` does not write it.
    if (curves.isStored) {
        moved.pcurve = Handle(Geom2d_Curve)::DownCast(curves.pcurve->Transformed(onFace));
        const std::pair<double, double> onItsFace = {curves.pcurve->TransformedParameter(curves.first, onFace),
                                                     curves.pcurve->TransformedParameter(curves.last, onFace)};
        const auto apart = [](double a, double b) { return std::abs(a - b) > Precision::PConfusion(); };
        if (range && (apart(range->first, onItsFace.first) || apart(range->second, onItsFace.second)))
            return {};
        range = onItsFace;
    }
    if (range)
        std::tie(moved.first, moved.last) = *range;
    return moved;
}

void Refine(EdgeSplines& splines, int poles)
{
    if (splines.curve->Degree() < kLeastBentDegree) {
        splines.curve->IncreaseDegree(kLeastBentDegree);
        splines.pcurve->IncreaseDegree(kLeastBentDegree);
    }
    while (splines.curve->NbPoles() < poles) {
        const Geom_BSplineCurve& curve = *splines.curve;
        int widest = 1;
        // Of equally wide spans the first is split. A cubic with 4 poles over [0, 1] that needs 6
        // gets knots at 0.5 and then 0.25, one pole for each.
        for (int i = 1; i < curve.NbKnots(); ++i)
            if (curve.Knot(i + 1) - curve.Knot(i) > curve.Knot(widest + 1) - curve.Knot(widest))
                widest = i;
        const double middle = (curve.Knot(widest) + curve.Knot(widest + 1)) / 2;
        splines.curve->InsertKnot(middle);
        splines.pcurve->InsertKnot(middle);
    }
}

// As both splines share knots, degree and weight ratios, a point that follows the pole by a share
// of 0.4 moves by 0.4 of `onFace` on the face and 0.4 of `inSpace` in space. Poles count from 1.
void MovePole(EdgeSplines& splines, int pole, const gp_Vec2d& onFace, const gp_Vec& inSpace,
              const TopLoc_Location& location)
{
    splines.pcurve->SetPole(pole, splines.pcurve->Pole(pole).Translated(onFace));
    const gp_Vec local = inSpace.Transformed(location.Transformation().Inverted());
    splines.curve->SetPole(pole, splines.curve->Pole(pole).Translated(local));
}

} // namespace orvek::test
