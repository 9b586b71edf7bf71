#pragma once

#include <TopoDS_Vertex.hxx>
#include <gp_Pnt.hxx>

//! What the cheap test of a face asks of a vertex: that it lies on every curve of its edges, and that where two curves
//! of a loop meet at it, or touch or cross close beside it, they do so well inside its tolerance.
//!
//! Each test keeps a margin inside the tolerance, so that a vertex that passes cannot fail `BRepCheck_Analyzer`
//! through a measure that differs from it by rounding, sampling or the analyzer's own slack.
namespace orvek::internal::AlgoFix_VertexCheck {

//! Of a tolerance, the share that a distance may take where the analyzer measures the same distance between the same
//! points: a vertex and the end of its curve, a p-curve and its edge at one parameter.
constexpr double kMeasuredShare = 0.95;

//! Of a vertex's tolerance, the share that a contact of two curves beside it may lie from where they end. The analyzer
//! finds such contacts by an intersection of its own, with tolerances derived from the vertex and the edges in ways
//! that it does not state, and can reject a touch that lies at four fifths of the tolerance from the vertex. Changed
//! faces of real files, a hundred thousand of them, find none that it rejects within this share.
constexpr double kSureShare = 0.7;

//! Whether the point lies within the vertex's tolerance, with the margin of a measure that the analyzer takes alike.
bool Holds(const TopoDS_Vertex& vertex, const gp_Pnt& point);

//! Whether the vertex lies where it says that it lies on curves and surfaces, at its own parameters on them.
bool KeepsToItsPoints(const TopoDS_Vertex& vertex);

//! Whether a contact of the curves that end and start at a vertex is surely the vertex's own: close to where both
//! curves end on the surface, at `end` and `start`, and within the tolerance of the vertex at `vertex` both where the
//! contact lies on the surface, `contact`, and where the analyzer takes it to lie, on the edge's curve in space at the
//! contact's parameter, `onCurve`. The two differ by as far as the edge strays from its face there.
bool Covers(const gp_Pnt& vertex, double tolerance, const gp_Pnt& end, const gp_Pnt& start, const gp_Pnt& contact,
            const gp_Pnt& onCurve);

} // namespace orvek::internal::AlgoFix_VertexCheck
