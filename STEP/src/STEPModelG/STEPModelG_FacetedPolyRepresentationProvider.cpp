/*
 * Converts faceted B-reps in parallel and adds the resulting triangle sets in item order. For each
 * B-rep the oriented wrappers of shell and faces are taken off while their reversals are tracked,
 * and the loops are turned to match. MeshBuilder then gathers simple convex faces in one indexed
 * set with shared points, triangulates the others separately, and joins everything in Finish.
 */
#include <STEPModelG/STEPModelG_FacetedPolyRepresentationProvider.hpp>

#include <Algo/Algo_Mesh.hpp>
#include <Algo/Algo_Polygon.hpp>
#include <Base/Base_Parallel.hpp>
#include <Base/Base_ProgressScope.hpp>
#include <ModelData/ModelData_IndexedTriangleSetImpl.hpp>
#include <ModelData/ModelData_PolyShapeFactory.hpp>
#include <STEP/STEP_ReaderParametersImpl.hpp>
#include <STEPGGeom/STEPGGeom_Helper.hpp>
#include <X3DExp/X3DExp_IndexedFaceSetMerger.hpp>

#include <Standard_Failure.hxx>

#include <algorithm>
#include <cmath>

namespace orvek::internal {

namespace {

using Loop = std::vector<const STEPSchema_CartesianPoint*>;

//! The shell or face that a chain of oriented ones stands for, or null. Each reversal toggles `isReversed`.
template <class Oriented, class Element>
const Element* Unwrap(const Element* element, boost::intrusive_ptr<Element> Oriented::*inner, bool& isReversed)
{
    // The schema allows one link only, so a long chain is a cycle.
    constexpr int kLongestChain = 16;
    for (int link = 0; link < kLongestChain; ++link) {
        const auto* oriented = STEPSchema_As<Oriented>(element);
        if (!oriented)
            return element;
        // An orientation of true keeps the flag and false flips it: false == false gives true, and
        // a second false gives true == false, which is false again.
        isReversed = isReversed == oriented->orientation;
        element = (oriented->*inner).get();
    }
    return nullptr;
}

const STEPSchema_PolyLoop* PolyLoopOf(const boost::intrusive_ptr<STEPSchema_FaceBound>& bound)
{
    return bound ? STEPSchema_As<STEPSchema_PolyLoop>(bound->bound) : nullptr;
}

//! The face's poly loops, each in the direction in which it bounds the face. None when the outer bound is no poly loop.
std::vector<Loop> PolyLoops(const STEPSchema_Face& face, bool isReversed)
{
    const auto isOuter = [](const auto& bound) { return STEPSchema_As<STEPSchema_FaceOuterBound>(bound) != nullptr; };
    const auto outer = std::find_if(face.bounds.begin(), face.bounds.end(), isOuter);
    // When no bound is marked as outer, the first one stands in for it. Inner bounds that are not
    // poly loops are merely left out below, while an unusable outer bound drops the whole face.
    if (face.bounds.empty() || !PolyLoopOf(outer != face.bounds.end() ? *outer : face.bounds.front()))
        return {};

    std::vector<Loop> loops;
    for (const auto& bound : face.bounds) {
        const STEPSchema_PolyLoop* polyLoop = PolyLoopOf(bound);
        if (!polyLoop)
            continue;

        Loop& loop = loops.emplace_back();
        for (const auto& point : polyLoop->polygon)
            if (point)
                loop.push_back(point.get());
        // The bound's own flag and the reversal of the face cancel out. A bound with orientation
        // false in a reversed face keeps its order; with only one of the two reversals the loop is
        // turned round.
        if (bound->orientation == isReversed)
            std::reverse(loop.begin(), loop.end());
    }
    return loops;
}

//! Gathers the faces of one faceted B-rep into a triangle set.
class MeshBuilder
{
public:
    // The reserved sizes are estimates and not limits. A closed mesh of quads has two more points
    // than faces, as a box with 6 faces and 8 points; the index count assumes triangles.
    MeshBuilder(double scale, std::size_t faceCount) : myScale(scale)
    {
        myVertexIndices.reserve(faceCount + 2);
        myConvexFaces.points.reserve(faceCount + 2);
        myConvexFaces.indices.reserve(3 * faceCount);
        myConvexFaces.polygonSizes.reserve(faceCount);
    }

    //! False when the loops make no face.
    bool AddFace(const std::vector<Loop>& loops)
    {
        // The caller must pass at least one loop, because `front()` is used below without a test.
        std::vector<Algo_Polygon::Points> polygons;
        for (const Loop& loop : loops) {
            auto& polygon = polygons.emplace_back();
            for (const STEPSchema_CartesianPoint* point : loop) {
                polygon.push_back(STEPGGeom_Helper::ConvertPoint3D(*point, myScale));
                // The squared length catches NaN and infinity in any coordinate, and also finite
                // values too large to square: 1e200 would give 1e400, which overflows a double.
                if (!std::isfinite(polygon.back().XYZ().SquareModulus()))
                    return false;
            }
        }

        if (polygons.size() > 1 || !Algo_Polygon::IsConvex(polygons.front()))
            return AddComplexFace(polygons);

        AddConvexFace(loops.front(), polygons.front());
        return true;
    }

    //! Null when there are no triangles.
    ModelData_IndexedTriangleSet Finish()
    {
        // The convex faces are moved out here, so Finish has to be the last call on a builder. A
        // single node is used as it is and needs no merge.
        if (!myConvexFaces.points.empty())
            myNodes.push_back(std::move(myConvexFaces));
        if (myNodes.size() == 1)
            return ModelData_PolyShapeFactory::Create(myNodes.front());
        return ModelData_PolyShapeFactory::Create(X3DExp_IndexedFaceSetMerger::Merge(myNodes));
    }

private:
    void AddConvexFace(const Loop& loop, const Algo_Polygon::Points& polygon)
    {
        for (std::size_t i = 0; i < loop.size(); ++i) {
            // Points are shared by entity and not by coordinates, so two equal points stored as
            // separate entities stay separate. The index is the size before the push: with 8
            // points stored, a new one gets index 8 and lands there.
            const auto [entry, isNew] = myVertexIndices.try_emplace(loop[i], int(myConvexFaces.points.size()));
            if (isNew)
                myConvexFaces.points.push_back(polygon[i]);
            myConvexFaces.indices.push_back(entry->second);
        }
        // The indices form one flat list, and these sizes are what divides it into faces again.
        myConvexFaces.polygonSizes.push_back(int(loop.size()));
    }

    bool AddComplexFace(const std::vector<Algo_Polygon::Points>& polygons)
    {
        ModelData_IndexedTriangleSet triangles;
        try {
            triangles = Algo_Mesh::Triangulate(Algo_Polygon::MakeFace(polygons), Algo_Mesh::kFine, false);
        } catch (const Standard_Failure&) {
            // A failure in the geometry kernel costs only this face. Uncaught, it would leave the
            // conversion of the whole B-rep.
            return false;
        }

        if (!triangles.IsNull())
            myNodes.push_back(ModelData_IndexedTriangleSetImpl::X3DIFS(triangles));
        return !triangles.IsNull();
    }

    double myScale;
    STEPModelG_EntityMap<int> myVertexIndices;
    X3DGeometry3D_IndexedFaceSet myConvexFaces;
    std::vector<X3DGeometry3D_IndexedFaceSet> myNodes;
};

} // namespace

void STEPModelG_FacetedPolyRepresentationProvider::Feed(ModelData_PolyRepresentation& representation,
                                                        Base_ProgressStatus& status) const
{
    Base_ProgressScope all(status);
    all.SetRange(0, double(myItems.size()));

    // The vector has its full size before the loop starts, so each task writes only its own
    // element and no lock is needed.
    std::vector<ModelData_IndexedTriangleSet> sets(myItems.size());
    Base_ParallelFor(myParameters->Parallel, myItems.size(), [&](std::size_t i) {
        Base_ProgressScope one(all, 1);
        if (const auto* brep = STEPSchema_As<STEPSchema_FacetedBrep>(myItems[i]))
            sets[i] = ConvertItem(*brep, one);
    });

    for (const auto& set : sets)
        representation.Add(set);
}

ModelData_IndexedTriangleSet
STEPModelG_FacetedPolyRepresentationProvider::ConvertItem(const STEPSchema_FacetedBrep& brep,
                                                          Base_ProgressScope& scope) const
{
    bool isShellReversed = false;
    const auto* shell =
        Unwrap(brep.outer.get(), &STEPSchema_OrientedClosedShell::closed_shell_element, isShellReversed);
    if (!shell)
        return {};

    scope.SetRange(0, double(shell->cfs_faces.size()));
    MeshBuilder mesh(myScale, shell->cfs_faces.size());
    for (const auto& entry : shell->cfs_faces) {
        // Cancelling ends the loop, but the faces gathered so far are still made into a set.
        if (scope.WasCanceled())
            break;

        // Has to be a named local: it stands for this face's share of the progress until the
        // iteration ends, whichever way the face turns out.
        const Base_ProgressScope faceScope(scope, 1);
        // Each face starts from the shell's reversal, so a reversed face in a reversed shell comes
        // out unreversed.
        bool isReversed = isShellReversed;
        const auto* face = Unwrap(entry.get(), &STEPSchema_OrientedFace::face_element, isReversed);
        const std::vector<Loop> loops = face ? PolyLoops(*face, isReversed) : std::vector<Loop>();
        if (!loops.empty() && !mesh.AddFace(loops))
            ReportError(brep, "Failed to create a face set from complex polygon");
    }

    ModelData_IndexedTriangleSet set = mesh.Finish();
    if (!set.IsNull() && myPerItemColor && (myParameters->SubshapeAttributes & Base_ReaderParameters::Colors))
        set.SetAppearance(AppearanceOf(brep));
    return set;
}

} // namespace orvek::internal
