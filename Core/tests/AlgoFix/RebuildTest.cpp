#include "RawShapes.hpp"

#include <AlgoFix/AlgoFix_FixShape.hpp>
#include <AlgoFix/AlgoFix_Rebuild.hpp>
#include <Base/Base_ProgressScope.hpp>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <ShapeAnalysis_ShapeTolerance.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

using namespace orvek;
using namespace orvek::internal;
using namespace raw;

namespace {

//! A face as the repair left it, with what it was made from.
struct Built
{
    TopoDS_Face face;
    Handle(BRepTools_ReShape) history;
    Shapes originals;
};

Shapes Wires(const TopoDS_Shape& face)
{
    Shapes wires;
    for (TopoDS_Iterator wire(face, false, false); wire.More(); wire.Next())
        wires.push_back(wire.Value());
    return wires;
}

TopTools_IndexedMapOfShape All(const TopoDS_Shape& shape, TopAbs_ShapeEnum type)
{
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(shape, type, map);
    return map;
}

//! The triangle (1, 1), (5, 1), (1, 4) on a plane that is given as a NURBS surface, whose first side has a p-curve
//! that bulges by `bulge` in its middle and a tolerance that covers it: valid, as a projection that lost its way
//! leaves it.
Built TriangleWithAStrayPCurve(double bulge)
{
    const Handle(Geom_Surface) surface =
        Nurbs(new Geom_RectangularTrimmedSurface(new Geom_Plane(gp::XOY()), 0.0, 9.0, 0.0, 9.0));
    const TopoDS_Face face = TopoDS::Face(Face(surface, {Polygon({{1, 1, 0}, {5, 1, 0}, {1, 4, 0}})}));
    const BRep_Builder builder;
    for (TopExp_Explorer explorer(face, TopAbs_EDGE); explorer.More(); explorer.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(explorer.Current());
        const gp_Pnt start = BRep_Tool::Pnt(TopExp::FirstVertex(edge));
        const gp_Pnt end = BRep_Tool::Pnt(TopExp::LastVertex(edge));
        const gp_XY from(start.X(), start.Y()), to(end.X(), end.Y());
        const double length = (to - from).Modulus();
        Handle(Geom2d_Curve) pcurve = new Geom2d_Line(gp_Pnt2d(from), gp_Dir2d(to - from));
        if (start.Y() == 1 && end.Y() == 1) {
            TColgp_Array1OfPnt2d poles(1, 3);
            poles(1) = gp_Pnt2d(from);
            poles(2) = gp_Pnt2d((from + to) / 2 + gp_XY(0, 2 * bulge));
            poles(3) = gp_Pnt2d(to);
            TColStd_Array1OfReal knots(1, 2);
            knots(1) = 0;
            knots(2) = length;
            TColStd_Array1OfInteger multiplicities(1, 2);
            multiplicities.Init(3);
            pcurve = new Geom2d_BSplineCurve(poles, knots, multiplicities, 2);
        }
        builder.UpdateEdge(edge, pcurve, face, 1.1 * bulge);
        builder.Range(edge, face, 0, length);
        for (TopExp_Explorer vertex(edge, TopAbs_VERTEX); vertex.More(); vertex.Next())
            builder.UpdateVertex(TopoDS::Vertex(vertex.Current()), 1.1 * bulge);
    }
    return {face, new BRepTools_ReShape, Wires(face)};
}

//! A cusp on a plane whose arc misses the vertex by 1e-5 and, being tangent there, crosses its neighbour 6e-3 away,
//! as the repair leaves it: the vertex covers the crossing. Healing would cut both edges at the crossing.
Built RepairedCusp()
{
    const TopoDS_Vertex cusp = Vertex({}), corner = Vertex({1, 0, 0}), top = Vertex({1, 1, 0});
    const Handle(Geom_Curve) arc = new Geom_Circle({{0, 1 - 1e-5, 0}, gp::DZ(), -gp::DY()}, 1);
    const TopoDS_Shape input =
        Flat({}, gp::DZ(),
             {Wire({Segment(cusp, corner), Segment(corner, top), Edge(arc, 0, kPi / 2, cusp, top).Reversed()})});
    Base_ProgressStatus status;
    Base_ProgressScope progress(status);
    const AlgoFix_Result result = FixShape(input, 1e-6, false, progress);
    return {TopoDS::Face(result.shape), result.history, Wires(input)};
}

//! What the faces around need: the tolerance that the file gives its edges and vertices.
AlgoFix_Tolerances AsGiven(const TopoDS_Face& face)
{
    AlgoFix_Tolerances tolerances;
    for (const TopAbs_ShapeEnum type : {TopAbs_EDGE, TopAbs_VERTEX}) {
        const TopTools_IndexedMapOfShape parts = All(face, type);
        for (int i = 1; i <= parts.Extent(); ++i)
            tolerances.emplace_back(parts(i), kTolerance);
    }
    return tolerances;
}

//! The area of a face, from its edges' p-curves where it has them, else from their curves.
double Area(const TopoDS_Shape& face)
{
    GProp_GProps properties;
    BRepGProp::SurfaceProperties(face, properties, 1e-9);
    return properties.Mass();
}

std::string Text(const TopoDS_Shape& shape)
{
    std::ostringstream text;
    BRepTools::Write(shape, text);
    return text.str();
}

} // namespace

//! A face whose repair needed a tolerance far past the file's is rebuilt, and the rebuilt face is kept where it is
//! valid, needs less and keeps the edges and vertices that its neighbours share; else the face stays exactly as it was.
//! Either way the file's wires lead to the face's.
TEST(Rebuilder, AFaceThatNeedsAFarToleranceIsKeptOnlyIfRebuildingNeedsLess)
{
    const struct
    {
        const char* name;
        std::function<Built()> make;
        double tolerance; //!< the file's
        bool isKept;
        double greatestTolerance;
    } cases[] = {
        {"p-curve that strays from its edge", [] { return TriangleWithAStrayPCurve(0.1); }, 1e-3, true, 1e-3},
        {"cusp that healing would cut off", RepairedCusp, 1e-6, false, 0.01},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        const Built built = one.make();
        ASSERT_TRUE(BRepCheck_Analyzer(built.face).IsValid());
        const double before = ShapeAnalysis_ShapeTolerance().Tolerance(built.face, 1);
        ASSERT_GT(before, 4 * one.tolerance);
        const std::string text = Text(built.face);

        AlgoFix_Rebuilder rebuilder(*built.history, one.tolerance);
        EXPECT_EQ(rebuilder.RebuildIfTighter(built.face, built.originals, AsGiven(built.face)), one.isKept);
        EXPECT_FALSE(rebuilder.ChangedNeighbours());
        EXPECT_TRUE(BRepCheck_Analyzer(built.face).IsValid());
        EXPECT_LE(ShapeAnalysis_ShapeTolerance().Tolerance(built.face, 1), one.greatestTolerance);
        if (!one.isKept) {
            EXPECT_EQ(Text(built.face), text);
        }
        const Shapes wires = Wires(built.face);
        for (const TopoDS_Shape& original : built.originals) {
            const TopoDS_Shape successor = built.history->Value(original);
            EXPECT_TRUE(std::any_of(wires.begin(), wires.end(),
                                    [&](const TopoDS_Shape& wire) { return wire.IsSame(successor); }));
        }
    }
}

//! A face whose two sides cross twice, as a file gives it: three lobes, the middle one turned. Healing it alone can
//! make it valid only by leaving lobes out, so it must either keep what its loop bounds or stay as it was, for the
//! repair to report it.
TEST(Rebuilder, ARebuiltFaceKeepsTheAreaOfItsLoops)
{
    constexpr double depth = 0.05;
    const TopoDS_Face face = TopoDS::Face(Sliver(depth));
    // The lobes bound 19, 11 and 19 thirtieths of the depth; counted with their senses, the middle one goes against
    // the others.
    ASSERT_NEAR(Area(face), 27 * depth / 30, 1e-6);
    const double bound = 49 * depth / 30;
    const std::string text = Text(face);

    const Handle(BRepTools_ReShape) history = new BRepTools_ReShape;
    AlgoFix_Rebuilder rebuilder(*history, 1e-6);
    if (rebuilder.Rebuild(face, Wires(face))) {
        EXPECT_TRUE(BRepCheck_Analyzer(face).IsValid());
        EXPECT_NEAR(Area(face), bound, 1e-3 * bound);
    } else {
        EXPECT_EQ(Text(face), text);
    }
}
