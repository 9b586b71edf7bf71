#include <AlgoFix/AlgoFix_Validity.hpp>

#include <AlgoFix/AlgoFix_FaceCheck.hpp>

#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_ListOfStatus.hxx>
#include <BRepCheck_Result.hxx>
#include <BRepCheck_Wire.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>

#include <algorithm>
#include <utility>
#include <vector>

namespace orvek::internal {
namespace {

//! The most telling of the faults that the analyzer found, as a phrase.
const char* Describe(const std::vector<BRepCheck_Status>& found)
{
    static const std::vector<std::pair<std::vector<BRepCheck_Status>, const char*>> kPhrases = {
        {{BRepCheck_SubshapeNotInShape, BRepCheck_InvalidImbricationOfShells, BRepCheck_EnclosedRegion},
         AlgoFix_kStrayVoid},
        {{BRepCheck_SelfIntersectingWire}, "the boundary of a face crosses itself"},
        {{BRepCheck_IntersectingWires}, "two boundaries of a face cross"},
        {{BRepCheck_InvalidImbricationOfWires}, "a hole lies outside its face"},
        {{BRepCheck_NotClosed}, "a boundary of a face is not closed"},
        {{BRepCheck_NotConnected, BRepCheck_FreeEdge, BRepCheck_InvalidMultiConnexity, BRepCheck_RedundantEdge},
         "a boundary is not connected"},
        {{BRepCheck_BadOrientation, BRepCheck_BadOrientationOfSubshape}, "a boundary runs the wrong way"},
        {{BRepCheck_No3DCurve, BRepCheck_NoCurveOnSurface, BRepCheck_Multiple3DCurve, BRepCheck_NoSurface},
         "an edge lacks a curve"},
        {{BRepCheck_InvalidPointOnCurve, BRepCheck_InvalidPointOnCurveOnSurface, BRepCheck_InvalidPointOnSurface},
         "a vertex lies off its edge beyond its tolerance"},
        {{BRepCheck_InvalidCurveOnSurface, BRepCheck_InvalidCurveOnClosedSurface, BRepCheck_InvalidSameParameterFlag,
          BRepCheck_InvalidSameRangeFlag, BRepCheck_InvalidRange},
         "an edge strays from its face beyond its tolerance"},
        // A face whose edges fail any of the above cannot be oriented either, so that is told only of one whose do not.
        {{BRepCheck_UnorientableShape}, "a boundary runs the wrong way"},
    };
    for (const auto& [statuses, phrase] : kPhrases)
        for (const BRepCheck_Status status : statuses)
            if (std::find(found.begin(), found.end(), status) != found.end())
                return phrase;
    return "its topology is not consistent";
}

//! Null for a shape that the analyzer skipped.
Handle(BRepCheck_Result) Find(const BRepCheck_Analyzer& analyzer, const TopoDS_Shape& shape)
{
    try {
        return analyzer.Result(shape);
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}

void Collect(const BRepCheck_ListOfStatus& statuses, std::vector<BRepCheck_Status>& found)
{
    for (const BRepCheck_Status status : statuses)
        if (status != BRepCheck_NoError)
            found.push_back(status);
}

//! What the analyzer found wrong with a shape in itself and in each shape that contains it.
void CollectAll(BRepCheck_Result& result, std::vector<BRepCheck_Status>& found)
{
    Collect(result.Status(), found);
    for (result.InitContextIterator(); result.MoreShapeInContext(); result.NextShapeInContext())
        Collect(result.StatusOnShape(), found);
}

} // namespace

namespace {

std::string Analyze(const TopoDS_Shape& shape)
{
    const BRepCheck_Analyzer analyzer(shape, true);
    if (analyzer.IsValid())
        return {};

    std::vector<BRepCheck_Status> found;
    std::vector<BRepCheck_Status> ofShells;
    for (TopExp_Explorer shell(shape, TopAbs_SHELL); shell.More(); shell.Next())
        if (const Handle(BRepCheck_Result) result = Find(analyzer, shell.Current()))
            CollectAll(*result, ofShells);
    const auto hasOfShells = [&](BRepCheck_Status status) {
        return std::find(ofShells.begin(), ofShells.end(), status) != ofShells.end();
    };
    if (hasOfShells(BRepCheck_NotClosed))
        return AlgoFix_kOpenShell;
    if (hasOfShells(BRepCheck_NotConnected))
        return "the faces of a shell are not connected";
    if (hasOfShells(BRepCheck_BadOrientationOfSubshape) || hasOfShells(BRepCheck_BadOrientation))
        return "the faces of a shell are not oriented alike";
    for (const TopAbs_ShapeEnum type :
         {TopAbs_SOLID, TopAbs_SHELL, TopAbs_FACE, TopAbs_WIRE, TopAbs_EDGE, TopAbs_VERTEX}) {
        for (TopExp_Explorer part(shape, type); part.More(); part.Next()) {
            if (const Handle(BRepCheck_Result) result = Find(analyzer, part.Current()))
                CollectAll(*result, found);
        }
    }
    return Describe(found);
}

} // namespace

std::string AlgoFix_Fault(const TopoDS_Shape& shape)
{
    try {
        return Analyze(shape);
    } catch (const Standard_Failure&) {
        return "its geometry defeats the analysis";
    }
}

namespace {

//! Whether the analyzer finds that the wire of the face crosses itself nowhere: the one test of it that settles how
//! its curves meet at their corners, at a fraction of the cost of all of them.
bool CrossesNowhere(const TopoDS_Shape& wire, const TopoDS_Face& face)
{
    try {
        TopoDS_Edge first;
        TopoDS_Edge second;
        return BRepCheck_Wire(TopoDS::Wire(wire)).SelfIntersect(face, first, second, false) == BRepCheck_NoError;
    } catch (const Standard_Failure&) {
        return false;
    }
}

} // namespace

std::string AlgoFix_FaceFault(const TopoDS_Face& face)
{
    const AlgoFix_FaceDoubt doubt = AlgoFix_DoubtOf(face);
    if (doubt.isSure)
        return {};
    if (!doubt.cornerWires.empty() && std::all_of(doubt.cornerWires.begin(), doubt.cornerWires.end(),
                                                  [&](const TopoDS_Shape& wire) { return CrossesNowhere(wire, face); }))
        return {};
    return AlgoFix_Fault(face);
}

} // namespace orvek::internal
