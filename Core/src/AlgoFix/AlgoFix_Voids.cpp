#include <AlgoFix/AlgoFix_Voids.hpp>

#include <Base/Base_Parallel.hpp>

#include <BRepBndLib.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom_BSplineSurface.hxx>
#include <IntCurvesFace_Intersector.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Lin.hxx>

#include <algorithm>
#include <optional>
#include <vector>

namespace orvek::internal {
namespace {

//! Rays askew to the axes, along which the edges of most models do not run.
const gp_XYZ kSkew(0.0123, 0.0234, 0.0345);

//! The faces of a closed shell with their boxes.
struct Boundary
{
    Boundary(const TopoDS_Shape& shell, bool parallel)
    {
        for (TopExp_Explorer face(shell, TopAbs_FACE); face.More(); face.Next())
            faces.push_back(TopoDS::Face(face.Current()));
        boxes.resize(faces.size());
        Base_ParallelFor(parallel, faces.size(), [&](std::size_t i) { boxes[i] = BoxOf(faces[i]); });
        for (const Bnd_Box& one : boxes)
            box.Add(one);
    }

    //! Whether the point lies inside, if the ray from it crosses each face cleanly: through its inside, neither
    //! touching it nor running along it.
    std::optional<bool> Encloses(const gp_Pnt& point, const gp_Dir& direction, double tolerance) const
    {
        const gp_Lin ray(point, direction);
        int crossings = 0;
        for (std::size_t i = 0; i < faces.size(); ++i) {
            if (boxes[i].IsOut(ray) || IsBehind(boxes[i], point, direction))
                continue;
            IntCurvesFace_Intersector intersector(faces[i], tolerance);
            intersector.Perform(ray, -tolerance, Precision::Infinite());
            if (!intersector.IsDone() || intersector.IsParallel())
                return {};
            for (int k = 1; k <= intersector.NbPnt(); ++k) {
                if (intersector.WParameter(k) <= tolerance || intersector.State(k) != TopAbs_IN ||
                    intersector.Transition(k) == IntCurveSurface_Tangent)
                    return {};
                ++crossings;
            }
        }
        return crossings % 2 == 1;
    }

    //! Rays from the point towards the nearest sides of the shell's box first, which meet the fewest faces.
    std::vector<gp_Dir> Rays(const gp_Pnt& point) const
    {
        double xMin = 0.0, yMin = 0.0, zMin = 0.0, xMax = 0.0, yMax = 0.0, zMax = 0.0;
        box.Get(xMin, yMin, zMin, xMax, yMax, zMax);
        std::vector<std::pair<double, gp_XYZ>> ways = {{point.X() - xMin, {-1, 0, 0}}, {xMax - point.X(), {1, 0, 0}},
                                                       {point.Y() - yMin, {0, -1, 0}}, {yMax - point.Y(), {0, 1, 0}},
                                                       {point.Z() - zMin, {0, 0, -1}}, {zMax - point.Z(), {0, 0, 1}}};
        std::sort(ways.begin(), ways.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<gp_Dir> rays;
        for (std::size_t i = 0; i < kTries; ++i)
            rays.emplace_back(ways[i].second + kSkew);
        return rays;
    }

    static constexpr std::size_t kTries = 3;

    std::vector<TopoDS_Face> faces;
    std::vector<Bnd_Box> boxes;
    Bnd_Box box;

private:
    //! A box that holds the face. A spline surface lies within the hull of its poles, which is far cheaper to bound
    //! than the face itself.
    static Bnd_Box BoxOf(const TopoDS_Face& face)
    {
        Bnd_Box box;
        TopLoc_Location location;
        const auto spline = Handle(Geom_BSplineSurface)::DownCast(BRep_Tool::Surface(face, location));
        if (!spline) {
            BRepBndLib::Add(face, box);
            return box;
        }
        const gp_Trsf placement = location.Transformation();
        for (int u = 1; u <= spline->NbUPoles(); ++u)
            for (int v = 1; v <= spline->NbVPoles(); ++v)
                box.Add(spline->Pole(u, v).Transformed(placement));
        box.Enlarge(BRep_Tool::Tolerance(face));
        return box;
    }

    //! Whether all of the box lies behind the start of the ray.
    static bool IsBehind(const Bnd_Box& box, const gp_Pnt& point, const gp_Dir& direction)
    {
        double xMin = 0.0, yMin = 0.0, zMin = 0.0, xMax = 0.0, yMax = 0.0, zMax = 0.0;
        box.Get(xMin, yMin, zMin, xMax, yMax, zMax);
        const gp_XYZ farthest(direction.X() > 0 ? xMax : xMin, direction.Y() > 0 ? yMax : yMin,
                              direction.Z() > 0 ? zMax : zMin);
        return (farthest - point.XYZ()).Dot(direction.XYZ()) < 0;
    }
};

//! The shells of a solid, and which of them is the outer one: the one whose vertices span the largest box. Should the
//! boxes pick wrong, no void is found inside it.
struct Shells
{
    explicit Shells(const TopoDS_Solid& solid)
    {
        std::vector<double> extents;
        for (TopoDS_Iterator shell(solid); shell.More(); shell.Next()) {
            Bnd_Box box;
            for (TopExp_Explorer vertex(shell.Value(), TopAbs_VERTEX); vertex.More(); vertex.Next())
                box.Add(BRep_Tool::Pnt(TopoDS::Vertex(vertex.Current())));
            all.push_back(shell.Value());
            extents.push_back(box.IsVoid() ? 0.0 : box.SquareExtent());
        }
        outer =
            static_cast<std::size_t>(std::distance(extents.begin(), std::max_element(extents.begin(), extents.end())));
    }

    //! Whether the test holds for every void.
    template <typename Test>
    bool AllVoids(bool parallel, const Test& test) const
    {
        std::vector<char> holds(all.size(), 1);
        Base_ParallelFor(parallel, all.size(), [&](std::size_t i) {
            if (i != outer)
                holds[i] = test(all[i]);
        });
        return std::all_of(holds.begin(), holds.end(), [](char one) { return one != 0; });
    }

    std::vector<TopoDS_Shape> all;
    std::size_t outer = 0;
};

bool LiesInside(const TopoDS_Shape& inner, const Boundary& outer)
{
    const TopExp_Explorer vertex(inner, TopAbs_VERTEX);
    if (!vertex.More())
        return false;
    const TopoDS_Vertex& corner = TopoDS::Vertex(vertex.Current());
    const gp_Pnt point = BRep_Tool::Pnt(corner);
    if (outer.box.IsOut(point))
        return false;
    for (const gp_Dir& direction : outer.Rays(point))
        if (const std::optional<bool> inside = outer.Encloses(point, direction, BRep_Tool::Tolerance(corner)))
            return *inside;
    return false;
}

} // namespace

std::optional<bool> AlgoFix_FacesInwards(const TopoDS_Shape& shell)
{
    try {
        TopoDS_Solid solid;
        BRep_Builder().MakeSolid(solid);
        BRep_Builder().Add(solid, shell);
        BRepClass3d_SolidClassifier classifier(solid);
        classifier.PerformInfinitePoint(Precision::Confusion());
        if (classifier.State() == TopAbs_IN || classifier.State() == TopAbs_OUT)
            return classifier.State() == TopAbs_IN;
    } catch (const Standard_Failure&) {
    }
    return std::nullopt;
}

bool AlgoFix_VoidsFaceInwards(const TopoDS_Solid& solid, bool parallel)
{
    if (solid.NbChildren() < 2)
        return true;
    try {
        return Shells(solid).AllVoids(
            parallel, [](const TopoDS_Shape& shell) { return AlgoFix_FacesInwards(shell).value_or(false); });
    } catch (const Standard_Failure&) {
        return false;
    }
}

bool AlgoFix_VoidsLieInside(const TopoDS_Solid& solid, bool parallel)
{
    if (solid.NbChildren() < 2)
        return true;
    try {
        const Shells shells(solid);
        const Boundary boundary(shells.all[shells.outer], parallel);
        return shells.AllVoids(parallel, [&](const TopoDS_Shape& shell) { return LiesInside(shell, boundary); });
    } catch (const Standard_Failure&) {
        return false;
    }
}

} // namespace orvek::internal
