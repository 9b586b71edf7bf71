#pragma once

#include <TopoDS_Face.hxx>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

//! Changes valid faces in ways to which `BRepCheck_Analyzer` is sensitive, by amounts near its limits, to find faces
//! that it rejects and the quick check `AlgoFix_LooksValid` does not doubt, or that `AlgoFix_FaceFault` clears.
//!
//!     const FaceCheckFigures figures = CheckChangedFaces({faces}, 3000, 1, true);
//!     for (const FaceMiss& miss : figures.misses)
//!         std::cout << "face " << miss.face << ": " << miss.description << '\n';
//!
//! Amounts are drawn log-uniformly between 0.1 and 100 times the tolerance of the vertex or edge at hand, but where a
//! change must keep within a tolerance, and distances from a curve's origin in lengths of the edge. Each try draws
//! from a seed of its own, so a seed gives the same faces on every machine and with any number of threads.
namespace orvek::test {

enum class FaceChange
{
    //! Moves the end of an edge along its neighbour in the loop, onto it, past it or short of it: its curve in space
    //! and its p-curve alike, or one of them only, so that they part by the move.
    Corner,
    //! Moves a vertex off its edges, or shrinks the tolerances of an edge and its vertices.
    Vertex,
    //! Shifts or scales an inner loop until it comes near, touches or crosses another loop.
    InnerLoop,
    //! Bends a p-curve by one of its poles until it comes near, touches or crosses itself or another edge.
    Bend,
    //! Moves the origin of a line, or of a circle by whole turns, far from its edge, with the parameters of both its
    //! curves; a straight p-curve may also turn by a hair about the edge's start.
    Far,
};

inline constexpr std::array kFaceChanges = {FaceChange::Corner, FaceChange::Vertex, FaceChange::InnerLoop,
                                            FaceChange::Bend, FaceChange::Far};

const char* NameOf(FaceChange change);

//! The face in the binary format of `BinTools`, which keeps every representation and every number as it is, so that
//! a face restored from it is judged as the original. The text format of `BRepTools` would round numbers to 15 digits,
//! which is enough to change the analyzer's verdict on some faces. A restored face shares nothing with any other.
std::string SavedFace(const TopoDS_Face& face);
TopoDS_Face RestoredFace(const std::string& saved);

struct FaceMiss
{
    std::size_t group = 0;
    std::size_t face = 0; //!< in its group
    std::string description;
};

//! Counts of changed faces, over all changes and by change.
struct FaceCheckFigures
{
    std::size_t changed = 0;
    std::size_t rejected = 0; //!< by the analyzer
    std::size_t doubted = 0;  //!< by the quick check
    std::size_t missed = 0;   //!< rejected but not doubted, or doubted and cleared without the analyzer's verdict
    std::array<std::size_t, kFaceChanges.size()> changedBy{};
    std::array<std::size_t, kFaceChanges.size()> rejectedBy{};
    std::array<std::size_t, kFaceChanges.size()> missedBy{};
    std::vector<FaceMiss> misses; //!< in the order of the tries
};

//! Makes `count` changed faces of the faces of the groups, which the analyzer must accept, and judges each with the
//! analyzer and the quick check. The groups are taken in turn, and the faces of each group in turn, so that a single
//! group is drawn round-robin and each group, one per model say, as often as any other; each try draws its change at
//! random. A change that does not apply to its face, or fails, is skipped, and at most eight tries per wanted face are
//! made. On all cores if `parallel` is set, with the same figures either way. The originals are only read, so they may
//! share edges.
FaceCheckFigures CheckChangedFaces(const std::vector<std::vector<TopoDS_Face>>& groups, std::size_t count,
                                   std::uint64_t seed, bool parallel);

} // namespace orvek::test
