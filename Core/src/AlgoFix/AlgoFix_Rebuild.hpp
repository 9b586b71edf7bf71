#pragma once

#include <AlgoFix/AlgoFix_Topology.hpp>
#include <Base/Base_Export.hpp>

#include <ShapeBuild_ReShape.hxx>
#include <TopoDS_Face.hxx>

#include <initializer_list>
#include <optional>

namespace orvek::internal {

//! The slow road for the faces that the repair left invalid: each is rebuilt on its own, from the edges that the file
//! gave it, with Open CASCADE's healing, and kept only if `BRepCheck_Analyzer` accepts it.
//!
//! A rebuilt face keeps its identity, so shells and the history stay as they are; a face whose rebuilding fails is
//! left as it was. So is a face whose rebuilt area differs from what its loops bound beyond what the tolerances
//! explain. Not for use on several threads: neighbouring faces share edges.
class ORVEK_CORE_EXPORT AlgoFix_Rebuilder
{
public:
    //! \param history what the repair has made of the shape so far; rebuilt faces record their new wires in it.
    //! \param tolerance the precision that the file claims, in millimetres.
    AlgoFix_Rebuilder(BRepTools_ReShape& history, double tolerance);

    //! Whether the face is valid now.
    //! \param originals the wires of the face as the file gave them; empty for a face that the repair cut out of
    //! another one, which is rebuilt from its present edges.
    //! \param neighbours valid faces that share vertices with the face; a rebuilding that would spoil one of them, by
    //! what it does to their vertices and edges, is not kept.
    bool Rebuild(const TopoDS_Face& face, const AlgoFix_Shapes& originals, const AlgoFix_Shapes& neighbours = {});

    //! Rebuilds a face that needs a tolerance far past the file's, and keeps the rebuilt face, which is valid, only if
    //! it needs less and is bounded by the same edges and vertices. Whether it was kept.
    //! \param others what the faces around need of its edges and vertices; they are rebuilt from that tolerance.
    bool RebuildIfTighter(const TopoDS_Face& face, const AlgoFix_Shapes& originals, const AlgoFix_Tolerances& others);

    //! Whether any face rebuilt since the last `Finish` merged vertices or replaced edges that other faces share.
    bool ChangedNeighbours() const { return myHasChanges; }

    //! Carries the changes that rebuilt faces made to shared vertices and edges over to the whole shape, and records
    //! them in the history for the given sub-shapes of the input.
    TopoDS_Shape Finish(const TopoDS_Shape& shape, const AlgoFix_Shapes& inputs, BRepTools_ReShape& history);

private:
    struct Attempt;

    //! One attempt, which keeps the p-curves that agree with their edges, or not. Leaves no trace if it fails.
    std::optional<Attempt> Heal(const TopoDS_Face& face, const std::vector<AlgoFix_Shapes>& loops,
                                bool keepsFitting) const;

    //! The area that the face bounded before the attempts healed its edges; then the edges are healed again.
    double AreaBefore(const TopoDS_Face& face, std::initializer_list<const Attempt*> undone) const;

    //! Whether the neighbours stay valid once the changes, and those kept before, reach them.
    bool KeepsSound(const Handle(ShapeBuild_ReShape) & changes, const AlgoFix_Shapes& neighbours) const;

    //! Puts the healed face in the place of the face, and its wires in the place of the file's.
    void Commit(const TopoDS_Face& face, const Attempt& attempt, const AlgoFix_Shapes& originals,
                const std::vector<AlgoFix_Shapes>& loops);

    //! The edges of each loop that the face is rebuilt from.
    std::vector<AlgoFix_Shapes> SourceLoops(const TopoDS_Face& face, const AlgoFix_Shapes& originals) const;

    BRepTools_ReShape& myHistory;
    double myTolerance;
    Handle(ShapeBuild_ReShape) myChanges;
    bool myHasChanges = false;
};

} // namespace orvek::internal
