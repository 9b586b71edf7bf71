#include <AlgoFix/AlgoFix_FixShape.hpp>

#include <AlgoFix/AlgoFix_Arcs.hpp>
#include <AlgoFix/AlgoFix_CornerCrossings.hpp>
#include <AlgoFix/AlgoFix_EdgeCuts.hpp>
#include <AlgoFix/AlgoFix_FaceBuilder.hpp>
#include <AlgoFix/AlgoFix_Folds.hpp>
#include <AlgoFix/AlgoFix_Limits.hpp>
#include <AlgoFix/AlgoFix_Rebuild.hpp>
#include <AlgoFix/AlgoFix_Sewing.hpp>
#include <AlgoFix/AlgoFix_ShellCheck.hpp>
#include <AlgoFix/AlgoFix_Shells.hpp>
#include <AlgoFix/AlgoFix_Validity.hpp>
#include <AlgoFix/AlgoFix_Voids.hpp>
#include <AlgoFix/AlgoFix_WireGaps.hpp>
#include <Base/Base_Parallel.hpp>
#include <Base/Base_ProgressScope.hpp>

#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <numeric>
#include <optional>

namespace orvek::internal {
namespace {

using namespace AlgoFix_Topology;
using Outcome = AlgoFix_FacePlan::Outcome;

constexpr const char* kOpenSolid = "The shell of a solid is not closed";
constexpr const char* kStrayVoid = "A void of a solid does not lie inside its outer shell";
constexpr const char* kNestedVoid = "A void of a solid lies inside another void";

//! Rebuilding a face can spoil a neighbour, whose own rebuilding can spoil the next; the last round only reports.
constexpr int kRebuildRounds = 3;

//! The faces of a shape that share vertices, for those that are sound.
class Neighbourhood
{
public:
    Neighbourhood(const TopoDS_Shape& shape, const std::vector<std::pair<TopoDS_Face, std::string>>& faulty)
    {
        TopExp::MapShapesAndAncestors(shape, TopAbs_VERTEX, TopAbs_FACE, myFaces);
        for (const auto& [face, fault] : faulty)
            myFaulty.Add(face);
    }

    AlgoFix_Shapes SoundNeighbours(const TopoDS_Face& face) const
    {
        TopTools_MapOfShape seen;
        seen.Add(face);
        AlgoFix_Shapes neighbours;
        for (TopExp_Explorer vertex(face, TopAbs_VERTEX); vertex.More(); vertex.Next())
            if (const TopTools_ListOfShape* faces = myFaces.Seek(vertex.Current()))
                for (const TopoDS_Shape& neighbour : *faces)
                    if (!myFaulty.Contains(neighbour) && seen.Add(neighbour))
                        neighbours.push_back(neighbour);
        return neighbours;
    }

private:
    TopTools_IndexedDataMapOfShapeListOfShape myFaces;
    TopTools_MapOfShape myFaulty;
};

//! The repair of one body. Nearly all of its time goes into planning the faces, which changes nothing and runs in
//! parallel; the plans are then carried out in the order of the faces, so that threads cannot affect the result.
class Repair
{
public:
    Repair(const TopoDS_Shape& shape, double tolerance, bool parallel, Base_ProgressScope& progress)
        : myShape(shape), myTolerance(tolerance), myParallel(parallel), myProgress(progress)
    {
        myResult.history = new BRepTools_ReShape;
    }

    AlgoFix_Result Run()
    {
        CollectFaces();
        AlgoFix_SewSolids(myShape, myTolerance, myMerger);
        Plan();
        if (const AlgoFix_Shapes open = OpenFaces(); !open.empty() && !myProgress.WasCanceled()) {
            // Closing the wires can take edges out of them.
            for (const TopoDS_Shape& face : open)
                for (const TopoDS_Shape& part : SubShapes(face))
                    myPossibleLosses.push_back(part);
            if (AlgoFix_CloseWireGaps(myShape, open, myTolerance, myMerger))
                Report("A gap in the boundary of a face has been closed with a straight edge");
            Plan();
        }
        if (const std::vector<std::size_t> changed = AlgoFix_TakeOtherArcs(myFaces, myPlans); !changed.empty())
            Plan(changed);
        if (MergeTwins() && !myProgress.WasCanceled())
            Plan();
        if (myProgress.WasCanceled())
            return {{}, myResult.history, {}};

        TurnFoldedFaces();
        BuildFaces();
        BuildShells();
        RecordLosses();
        myMerger.RecordIn(*myResult.history);
        RetryFarFaces();
        CheckResult();
        return std::move(myResult);
    }

private:
    static AlgoFix_Shapes SubShapes(const TopoDS_Shape& shape)
    {
        TopTools_IndexedMapOfShape map;
        TopExp::MapShapes(shape, map);
        return {map.cbegin(), map.cend()};
    }

    void Report(const std::string& finding)
    {
        if (std::find(myResult.findings.begin(), myResult.findings.end(), finding) == myResult.findings.end())
            myResult.findings.emplace_back(finding);
    }

    //! An edge keeps its p-curves by surface, so two faces that meet cannot have the same one.
    void CollectFaces()
    {
        std::unordered_set<const Standard_Transient*> seen;
        for (TopExp_Explorer explorer(myShape, TopAbs_FACE); explorer.More(); explorer.Next()) {
            const TopoDS_Face face = TopoDS::Face(explorer.Current().Oriented(TopAbs_FORWARD));
            if (!seen.insert(face.TShape().get()).second)
                continue;
            const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
            const bool isShared =
                surface && !surface->IsKind(STANDARD_TYPE(Geom_Plane)) && !seen.insert(surface.get()).second;
            myFaces.push_back(face);
            myOriginalWires.push_back(Children(face));
            mySurfaces.push_back(isShared ? Handle(Geom_Surface)::DownCast(surface->Copy()) : surface);
        }
    }

    //! A point amid the body, around which the errors of the volume estimates are small; none without a solid.
    std::optional<gp_Pnt> Apex() const
    {
        if (myFaces.empty() || !TopExp_Explorer(myShape, TopAbs_SOLID).More())
            return {};

        gp_XYZ sum;
        int count = 0;
        for (std::size_t i = 0; i < myFaces.size(); i += 1 + myFaces.size() / 32)
            if (const TopExp_Explorer vertex(myFaces[i], TopAbs_VERTEX); vertex.More()) {
                sum += BRep_Tool::Pnt(TopoDS::Vertex(vertex.Current())).XYZ();
                ++count;
            }
        return sum / std::max(count, 1);
    }

    void Plan()
    {
        std::vector<std::size_t> all(myFaces.size());
        std::iota(all.begin(), all.end(), 0);
        myPlans.assign(myFaces.size(), {});
        Plan(all);
    }

    void Plan(const std::vector<std::size_t>& faces)
    {
        const std::optional<gp_Pnt> apex = Apex();
        Base_ParallelFor(myParallel, faces.size(), [&](std::size_t i) {
            const std::size_t face = faces[i];
            if (!myProgress.WasCanceled())
                myPlans[face] = AlgoFix_PlanFace(myFaces[face], mySurfaces[face], myTolerance, apex ? &*apex : nullptr);
        });
    }

    //! Merged, twins leave a slit where their loop was, which goes, and the faces beside them meet at one edge.
    bool MergeTwins()
    {
        std::unordered_set<const TopoDS_TShape*> merged;
        for (const AlgoFix_FacePlan& plan : myPlans)
            for (const auto& [kept, lost] : plan.twins)
                if (!merged.contains(kept.TShape().get()) && merged.insert(lost.TShape().get()).second) {
                    merged.insert(kept.TShape().get());
                    myMerger.MergeEdges(kept, lost);
                }
        if (merged.empty())
            return false;
        myMerger.Apply(myShape);
        return true;
    }

    void TurnFoldedFaces()
    {
        const std::vector<std::size_t> folded = AlgoFix_FindFoldedFaces(myPlans);
        const std::optional<gp_Pnt> apex = folded.empty() ? std::nullopt : Apex();
        for (const std::size_t i : folded) {
            // Where the plan bounds another area than the loops, its taking most of the surface tells nothing.
            if (myPlans[i].changesArea)
                continue;
            const TopoDS_Face turned = TopoDS::Face(myFaces[i].Reversed());
            AlgoFix_FacePlan plan = AlgoFix_PlanFace(turned, mySurfaces[i], myTolerance, apex ? &*apex : nullptr);
            if (plan.outcome == Outcome::Planned && !plan.isUnsound)
                myPlans[i] = std::move(plan);
        }
    }

    AlgoFix_Shapes OpenFaces() const
    {
        AlgoFix_Shapes faces;
        for (std::size_t i = 0; i < myFaces.size(); ++i)
            if (myPlans[i].outcome == Outcome::Open)
                faces.push_back(myFaces[i]);
        return faces;
    }

    void BuildFaces()
    {
        for (std::size_t i = 0; i < myFaces.size(); ++i) {
            if (myPlans[i].outcome != Outcome::Complete)
                AlgoFix_ClearPCurves(myFaces[i]);
            if (myPlans[i].mayLoseEdges)
                for (const TopoDS_Shape& part : SubShapes(myFaces[i]))
                    myPossibleLosses.push_back(part);
        }
        AlgoFix_CutEdges(myPlans, *myResult.history);
        Base_ParallelFor(myParallel, myPlans.size(), [&](std::size_t i) { AlgoFix_MeasureDeviations(myPlans[i]); });
        BuildFacesFarLast();
    }

    //! A face whose plan needs a tolerance far past the file's is built after the others, so that what they need of
    //! its edges and vertices is known when it is rebuilt the other way.
    void BuildFacesFarLast()
    {
        std::vector<std::size_t> far;
        for (std::size_t i = 0; i < myFaces.size(); ++i) {
            if (AlgoFix_NeedsFarTolerance(myPlans[i], myTolerance))
                far.push_back(i);
            else
                BuildFace(myFaces[i], std::move(myPlans[i]));
        }
        for (const std::size_t i : far) {
            myFarFaces.emplace_back(i, AlgoFix_PresentTolerances(myPlans[i]));
            BuildFace(myFaces[i], std::move(myPlans[i]));
        }
    }

    void BuildFace(const TopoDS_Face& face, AlgoFix_FacePlan plan)
    {
        if (plan.outcome == Outcome::Damaged || plan.outcome == Outcome::Open) {
            myResult.history->Remove(face);
            return Report(plan.outcome == Outcome::Open ? "A face whose boundary has a gap that no edge can close has "
                                                          "been left out"
                                                        : "A face with damaged geometry has been left out");
        }
        if (plan.outcome != Outcome::Planned)
            return;

        if (plan.isUnsound) {
            Report("The boundary of a face could not be repaired");
            myUnsoundFaces.insert(face.TShape().get());
        }
        if (plan.hasStrayEdge)
            Report("An edge lies far from the surface of its face");
        if (plan.hasCrossingLoops)
            Report("Two boundaries of a face cross each other");
        if (plan.changesArea)
            Report("A face covers another area than its boundary encloses");
        const AlgoFix_Shapes faces = AlgoFix_BuildFaces(face, plan, *myResult.history);
        for (std::size_t i = 0; i < plan.coneVolumes.size(); ++i)
            myVolumes.emplace(faces[i].TShape().get(), plan.coneVolumes[i]);
    }

    void BuildShells()
    {
        AlgoFix_ShellFixer fixer(*myResult.history, myVolumes);
        myResult.shape = Bundle(fixer.Fix(myShape));
        if (fixer.FoundOpenSolid())
            Report(kOpenSolid);
        if (fixer.FoundOneSidedShell())
            Report("The faces of a shell cannot be oriented alike");
        if (fixer.FoundStrayVoid())
            Report(kStrayVoid);
        if (fixer.FoundNestedVoid())
            Report(kNestedVoid);
    }

    //! Whether the edges and vertices that a face gave up are gone depends on its neighbours.
    void RecordLosses()
    {
        if (myPossibleLosses.empty())
            return;

        TopTools_IndexedMapOfShape kept;
        if (!myResult.shape.IsNull())
            TopExp::MapShapes(myResult.shape, kept);
        for (const TopoDS_Shape& part : myPossibleLosses)
            if (!kept.Contains(part) && !myResult.history->IsRecorded(part))
                myResult.history->Remove(part);
    }

    //! The faces that were built last are rebuilt alone from the file's edges too, and the rebuilt face is kept
    //! where it needs a smaller tolerance with the same edges and vertices, so that its neighbours are untouched.
    //! What the other faces need of an edge or a vertex stays; so does what another such face needs, since that one
    //! may keep its own way.
    void RetryFarFaces()
    {
        if (myFarFaces.empty() || myResult.shape.IsNull())
            return;

        std::unordered_map<const TopoDS_TShape*, int> uses;
        for (const auto& [index, tolerances] : myFarFaces)
            for (const auto& [shape, tolerance] : tolerances)
                ++uses[shape.TShape().get()];
        AlgoFix_Rebuilder rebuilder(*myResult.history, myTolerance);
        for (auto& [index, tolerances] : myFarFaces) {
            const AlgoFix_Shapes pieces = Pieces(*myResult.history, myFaces[index]);
            if (pieces.size() != 1 || !pieces.front().IsSame(myFaces[index]))
                continue;
            std::erase_if(tolerances, [&](const auto& one) { return uses[one.first.TShape().get()] > 1; });
            rebuilder.RebuildIfTighter(myFaces[index], myOriginalWires[index], tolerances);
        }
    }

    //! No face or solid leaves invalid without a finding. The cheap tests clear nearly every face; the analyzer
    //! judges the rest, and a face that it rejects is rebuilt on its own from the edges that the file gave it. A
    //! rebuilt face can move vertices and edges that its neighbours share, so the faces are checked again after each
    //! round of rebuilding, and each is rebuilt once at most.
    void CheckResult()
    {
        if (myResult.shape.IsNull())
            return;

        AlgoFix_Rebuilder rebuilder(*myResult.history, myTolerance);
        std::unordered_set<const TopoDS_TShape*> tried;
        for (int round = 1; round <= kRebuildRounds; ++round) {
            bool hasRebuilt = false;
            const std::vector<std::pair<TopoDS_Face, std::string>> faulty = FaultyFaces();
            const Neighbourhood neighbourhood(myResult.shape, faulty);
            for (const auto& [face, fault] : faulty) {
                if (AlgoFix_CoverCrossingsAtCorners(face))
                    continue;
                const bool mayRebuild = round < kRebuildRounds && tried.insert(face.TShape().get()).second;
                if (mayRebuild && rebuilder.Rebuild(face, OriginalWires(face), neighbourhood.SoundNeighbours(face))) {
                    hasRebuilt = true;
                    continue;
                }
                if (!myUnsoundFaces.contains(face.TShape().get()))
                    Report("A face is invalid: " + fault);
            }
            if (rebuilder.ChangedNeighbours())
                myResult.shape = rebuilder.Finish(myResult.shape, SubShapes(myShape), *myResult.history);
            if (!hasRebuilt)
                break;
        }
        CheckSolids();
        CheckSheets();
    }

    //! The faces of the result that fail the cheap tests and the analyzer, with what is wrong with them.
    std::vector<std::pair<TopoDS_Face, std::string>> FaultyFaces() const
    {
        TopTools_IndexedMapOfShape faces;
        TopExp::MapShapes(myResult.shape, TopAbs_FACE, faces);
        std::vector<std::string> faults(static_cast<std::size_t>(faces.Extent()));
        Base_ParallelFor(myParallel, faults.size(), [&](std::size_t i) {
            faults[i] = AlgoFix_FaceFault(TopoDS::Face(faces(static_cast<int>(i) + 1)));
        });

        std::vector<std::pair<TopoDS_Face, std::string>> faulty;
        for (std::size_t i = 0; i < faults.size(); ++i)
            if (!faults[i].empty())
                faulty.emplace_back(TopoDS::Face(faces(static_cast<int>(i) + 1)), std::move(faults[i]));
        return faulty;
    }

    //! The wires that the file gave a face, or none for a face that the repair cut out of another one.
    AlgoFix_Shapes OriginalWires(const TopoDS_Face& face) const
    {
        for (std::size_t i = 0; i < myFaces.size(); ++i)
            if (myFaces[i].TShape() == face.TShape())
                return Pieces(*myResult.history, face).size() == 1 ? myOriginalWires[i] : AlgoFix_Shapes();
        return {};
    }

    void CheckSolids()
    {
        const auto isReported = [&](const char* finding) {
            return std::find(myResult.findings.begin(), myResult.findings.end(), finding) != myResult.findings.end();
        };
        const bool isOpenReported = isReported(kOpenSolid);
        const bool isVoidReported = isReported(kStrayVoid) || isReported(kNestedVoid);
        for (TopExp_Explorer solid(myResult.shape, TopAbs_SOLID); solid.More(); solid.Next()) {
            const std::string fault = SolidFault(TopoDS::Solid(solid.Current()), myParallel);
            if (!fault.empty() && !(isOpenReported && fault == AlgoFix_kOpenShell) &&
                !(isVoidReported && fault == AlgoFix_kStrayVoid))
                Report("A solid is invalid: " + fault);
        }
    }

    //! Faces are checked already: a solid whose shells are closed is sound unless a void faces outwards or lies outside
    //! its outer shell, which the shells' boxes do not always show. The analyzer takes a void that faces outwards for
    //! a second body, and tells of it as of a stray void.
    static std::string SolidFault(const TopoDS_Solid& solid, bool parallel)
    {
        for (TopExp_Explorer shell(solid, TopAbs_SHELL); shell.More(); shell.Next())
            if (!AlgoFix_IsClosedShell(shell.Current()))
                return AlgoFix_Fault(solid);
        if (!AlgoFix_VoidsFaceInwards(solid, parallel)) {
            const std::string fault = AlgoFix_Fault(solid);
            return fault == AlgoFix_kStrayVoid ? AlgoFix_kTurnedVoid : fault;
        }
        return AlgoFix_VoidsLieInside(solid, parallel) ? std::string() : AlgoFix_Fault(solid);
    }

    void CheckSheets()
    {
        for (TopExp_Explorer shell(myResult.shape, TopAbs_SHELL, TopAbs_SOLID); shell.More(); shell.Next()) {
            if (AlgoFix_IsSoundSheet(shell.Current()))
                continue;
            if (const std::string fault = AlgoFix_Fault(shell.Current()); !fault.empty())
                Report("A sheet is invalid: " + fault);
        }
    }

    TopoDS_Shape myShape;
    double myTolerance;
    bool myParallel;
    Base_ProgressScope& myProgress;

    std::vector<TopoDS_Face> myFaces;
    std::vector<AlgoFix_Shapes> myOriginalWires;
    std::unordered_set<const TopoDS_TShape*> myUnsoundFaces; //!< reported already
    std::vector<Handle(Geom_Surface)> mySurfaces;
    std::vector<AlgoFix_FacePlan> myPlans;
    std::vector<std::pair<std::size_t, AlgoFix_Tolerances>> myFarFaces; //!< built last, with what others need
    AlgoFix_ShellFixer::ConeVolumes myVolumes;
    AlgoFix_Merger myMerger;
    AlgoFix_Shapes myPossibleLosses;
    AlgoFix_Result myResult;
};

} // namespace

AlgoFix_Result FixShape(const TopoDS_Shape& shape, double tolerance, bool parallel, Base_ProgressScope& progress)
{
    if (shape.IsNull())
        return {{}, new BRepTools_ReShape, {}};

    tolerance = tolerance > Precision::Confusion() ? std::min(tolerance, AlgoFix_Limits::kLargestTolerance)
                                                   : Precision::Confusion();
    try {
        return Repair(shape, tolerance, parallel, progress).Run();
    } catch (const Standard_Failure&) {
        return {{}, new BRepTools_ReShape, {"The body is too damaged to be repaired and has been left out"}};
    }
}

} // namespace orvek::internal
