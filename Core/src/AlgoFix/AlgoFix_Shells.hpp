#pragma once

#include <AlgoFix/AlgoFix_Topology.hpp>

#include <unordered_map>
#include <unordered_set>

namespace orvek::internal {

//! Puts the repaired faces into their shells, solids and compounds, and orients them: neighbouring faces alike, the
//! outer shell of a solid outwards and its voids inwards. A shell that falls into pieces becomes several.
class AlgoFix_ShellFixer
{
public:
    //! Estimates of the volume that each forward face spans with one apex. They settle the orientation of sound solids
    //! cheaply; a solid is turned inside out only after a proper integration, or, where it encloses too little for
    //! that to tell, after the analyzer's own test.
    using ConeVolumes = std::unordered_map<const TopoDS_TShape*, double>;

    //! \param history tells what became of the faces, and receives what becomes of their parents.
    AlgoFix_ShellFixer(BRepTools_ReShape& history, const ConeVolumes& volumes) : myHistory(history), myVolumes(volumes)
    {
    }

    //! What stands for the shape, oriented like it.
    AlgoFix_Shapes Fix(const TopoDS_Shape& shape);

    bool FoundOpenSolid() const { return myFoundOpenSolid; }
    bool FoundOneSidedShell() const { return myFoundOneSidedShell; }
    bool FoundStrayVoid() const { return myFoundStrayVoid; }   //!< a void not inside its outer shell
    bool FoundNestedVoid() const { return myFoundNestedVoid; } //!< a void inside another

private:
    struct Component
    {
        AlgoFix_Shapes faces;
        bool isClosed = true;
    };

    //! Which way the faces of a closed shell faced as they were, and the volume that they enclosed, negative if they
    //! faced inwards. Zero for a shell that is open.
    struct Facing
    {
        double volume = 0.0;
        bool wasInward = false;
    };

    struct Shell
    {
        TopoDS_Shape shape;
        double volume = 0.0;
        bool wasInward = false;
        bool isVoid = false;
    };

    std::vector<Component> Components(const TopoDS_Shape& shell);
    AlgoFix_Shapes MakeShells(const TopoDS_Shape& shell, const std::vector<Component>& components);
    Facing TurnOutwards(Component& component) const;
    static Facing Turned(Component& component, const Facing& facing);
    AlgoFix_Shapes FixSolid(const TopoDS_Shape& solid);
    void CheckVoids(const std::vector<Shell>& shells, const Shell& outer);
    AlgoFix_Shapes FixCompound(const TopoDS_Shape& compound);

    BRepTools_ReShape& myHistory;
    const ConeVolumes& myVolumes;
    std::unordered_set<const TopoDS_TShape*> myDone;
    bool myFoundOpenSolid = false;
    bool myFoundOneSidedShell = false;
    bool myFoundStrayVoid = false;
    bool myFoundNestedVoid = false;
};

} // namespace orvek::internal
