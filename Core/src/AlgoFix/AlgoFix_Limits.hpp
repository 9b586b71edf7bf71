#pragma once

//! The tolerances and limits that more than one step of the repair relies on, each stated once with its reason.
//! Distances are in millimetres; a share is of the size of what it is applied to, so that repair is the same at any
//! scale.
namespace orvek::internal::AlgoFix_Limits {

// From the file's uncertainty. Files claim anything from 1e-15 to 0.1 mm, often with no regard to what they hold, so
// p-curves are fitted to the claim kept within these bounds.
constexpr double kFinestPrecision = 1e-6;
constexpr double kCoarsestPrecision = 1e-4;

//! A tolerance more than this many times the file's uncertainty is no longer explained by the file's inexactness: a
//! gap and a deviation of up to the uncertainty each, with the margins of sampling, take a vertex to twice it at most.
//! Beyond, the repair looks for a way that needs less, and keeps the one that needs least.
constexpr double kFarPastUncertainty = 4.0;

//! No tolerance is set or grown past this, whatever the file claims: a wider one would swallow whole features of the
//! small parts that most files hold.
constexpr double kLargestTolerance = 1.0;

//! `BRepCheck_Analyzer` compares an edge's curve in space with each of its p-curves at the ends of this many equal
//! intervals of its range.
constexpr int kCheckedIntervals = 22;

// From the size.

//! Parameters of an edge that exceed this, and this many times the length of the edge's range, lie far from the
//! origin of its curve, where the analyzer's measures of the edge lose digits. Reading gives a line that lies so far
//! from its point an origin at its edge.
constexpr double kFarParameter = 100.0;
constexpr double kFarShare = 1e3;

//! Beyond this, a double no longer resolves a thousandth of a millimetre: a coordinate, parameter or deviation that
//! exceeds it comes from damaged data.
constexpr double kLargestValue = 1e12;

//! Two places that are no farther apart than this share of the size of what holds them count as one: the ends of a
//! gap in a wire, two edges between the same vertices, the ends of a closed curve or of a collapsed side, a vertex and
//! a pole. On a face, the last three are further capped by a share of its shortest edge.
constexpr double kCoincidentShare = 1e-3;

//! `BRepCheck_Analyzer` takes a loop for closed in the parameter plane only where its ends are less than this share of
//! the face's range apart, however much the tolerance of the vertex would cover.
constexpr double kClosedShare = 0.01;

//! Where two edges of a loop cross no farther from the vertex that they share than this share of the shorter one, the
//! sliver between them is taken for an overshoot of the corner, which the vertex's tolerance covers.
constexpr double kCrossingShare = 0.01;

// From the period.

//! A polygon that follows a circle, or the seeds along a surface that winds, take a side or a level for this angle.
constexpr double kRadiansPerSide = 0.4;

//! A fitted p-curve of a circle or an ellipse starts with a span for this angle, and refines it where needed.
constexpr double kRadiansPerFittedSpan = 0.5;

//! How many periods apart a hole is looked for from its outline. Farther than that, a loop is no hole of it.
constexpr int kMaxShiftTurns = 64;

//! How often a loop may go round the surface before a seam is routed; each turn costs a root search for every
//! position.
constexpr double kMaxRouteTurns = 1e3;

} // namespace orvek::internal::AlgoFix_Limits
