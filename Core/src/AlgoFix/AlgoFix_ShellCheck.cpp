#include <AlgoFix/AlgoFix_ShellCheck.hpp>

#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

namespace orvek::internal {
namespace {

//! How often each edge of the shell is used forward and reversed, seams and edges at poles aside; nothing where an
//! edge is used neither way.
std::optional<std::unordered_map<const TopoDS_TShape*, std::array<int, 2>>> EdgeUses(const TopoDS_Shape& shell)
{
    std::unordered_map<const TopoDS_TShape*, std::array<int, 2>> uses;
    for (TopExp_Explorer edge(shell, TopAbs_EDGE); edge.More(); edge.Next()) {
        const TopAbs_Orientation orientation = edge.Current().Orientation();
        if (orientation != TopAbs_FORWARD && orientation != TopAbs_REVERSED)
            return {};
        if (!BRep_Tool::Degenerated(TopoDS::Edge(edge.Current())))
            ++uses[edge.Current().TShape().get()][orientation == TopAbs_FORWARD ? 0 : 1];
    }
    return uses;
}

//! Whether each face of the shell can be reached from the first over the edges that faces share.
bool IsConnected(const TopoDS_Shape& shell)
{
    TopTools_IndexedDataMapOfShapeListOfShape faces;
    TopExp::MapShapesAndAncestors(shell, TopAbs_EDGE, TopAbs_FACE, faces);
    TopTools_IndexedMapOfShape reached;
    if (const TopExp_Explorer first(shell, TopAbs_FACE); first.More())
        reached.Add(first.Current());
    for (int i = 1; i <= reached.Extent(); ++i)
        for (TopExp_Explorer edge(reached(i), TopAbs_EDGE); edge.More(); edge.Next())
            for (const TopoDS_Shape& face : faces.FindFromKey(edge.Current()))
                reached.Add(face);
    TopTools_IndexedMapOfShape all;
    TopExp::MapShapes(shell, TopAbs_FACE, all);
    return reached.Extent() == all.Extent();
}

} // namespace

bool AlgoFix_IsClosedShell(const TopoDS_Shape& shell)
{
    const auto uses = EdgeUses(shell);
    return uses && std::all_of(uses->begin(), uses->end(), [](const auto& use) {
               return use.second == std::array{1, 1};
           });
}

bool AlgoFix_IsSoundSheet(const TopoDS_Shape& shell)
{
    const auto uses = EdgeUses(shell);
    return uses &&
           std::all_of(uses->begin(), uses->end(),
                       [](const auto& use) { return use.second[0] <= 1 && use.second[1] <= 1; }) &&
           IsConnected(shell);
}

} // namespace orvek::internal
