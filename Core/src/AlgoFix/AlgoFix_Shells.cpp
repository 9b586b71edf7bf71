#include <AlgoFix/AlgoFix_Shells.hpp>

#include <AlgoFix/AlgoFix_Voids.hpp>

#include <BRepBndLib.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace orvek::internal {
namespace {

using namespace AlgoFix_Topology;

//! Which faces of a shell meet at which edges.
class Adjacency
{
public:
    struct Use
    {
        std::size_t face = 0;
        bool reversed = false;
        std::size_t next = 0; //!< the uses of one edge form a ring
    };

    explicit Adjacency(const AlgoFix_Shapes& faces)
    {
        std::unordered_map<const TopoDS_TShape*, std::size_t> firstUses;
        firstUses.reserve(3 * faces.size());
        for (std::size_t face = 0; face < faces.size(); ++face) {
            starts.push_back(uses.size());
            for (TopoDS_Iterator wire(faces[face], true, false); wire.More(); wire.Next())
                for (TopoDS_Iterator edge(wire.Value(), true, false); edge.More(); edge.Next()) {
                    if (BRep_Tool::Degenerated(TopoDS::Edge(edge.Value())))
                        continue;
                    const std::size_t use = uses.size();
                    const std::size_t first = firstUses.try_emplace(edge.Value().TShape().get(), use).first->second;
                    uses.push_back({face, edge.Value().Orientation() == TopAbs_REVERSED, use});
                    std::swap(uses[use].next, uses[first].next);
                }
        }
        starts.push_back(uses.size());
    }

    std::vector<Use> uses;
    std::vector<std::size_t> starts; //!< where each face's uses begin, then where the last one's end
};

//! A walk from face to face that notes which faces disagree with the first.
struct Walk
{
    explicit Walk(const AlgoFix_Shapes& faces) : adjacency(faces), isSeen(faces.size()), isFlipped(faces.size()) {}

    //! Returns the faces that are connected to the given one.
    std::vector<std::size_t> From(std::size_t start)
    {
        isClosed = true;
        isSeen[start] = true;
        std::vector<std::size_t> reached = {start};
        for (std::size_t i = 0; i < reached.size(); ++i)
            for (std::size_t use = adjacency.starts[reached[i]]; use < adjacency.starts[reached[i] + 1]; ++use)
                Cross(use, reached);
        return reached;
    }

    void Cross(std::size_t use, std::vector<std::size_t>& reached)
    {
        const Adjacency::Use& here = adjacency.uses[use];
        const Adjacency::Use& there = adjacency.uses[here.next];
        if (here.next == use) {
            isClosed = false;
            return;
        }
        // An edge of more than two faces says nothing about their sides.
        const bool isManifold = there.next == use;
        const bool flip = isFlipped[here.face] != (isManifold && here.reversed == there.reversed);
        if (!isSeen[there.face]) {
            isSeen[there.face] = true;
            isFlipped[there.face] = flip;
            reached.push_back(there.face);
        } else if (isManifold && isFlipped[there.face] != flip) {
            isOneSided = true;
        }
    }

    Adjacency adjacency;
    std::vector<bool> isSeen, isFlipped;
    bool isClosed = true;
    bool isOneSided = false;
};

Bnd_Box Box(const TopoDS_Shape& shape)
{
    Bnd_Box box;
    BRepBndLib::Add(shape, box);
    return box;
}

bool Encloses(const Bnd_Box& outer, const Bnd_Box& inner)
{
    return !inner.IsVoid() && !inner.IsOpen() && !outer.IsOut(inner.CornerMin()) && !outer.IsOut(inner.CornerMax());
}

//! What lies inside a shell that faces outwards. The classifier is made only if the boxes leave a doubt.
class Interior
{
public:
    explicit Interior(const TopoDS_Shape& shell) : myShell(shell), myBox(Box(shell)) {}

    const TopoDS_Shape& Shape() const { return myShell; }
    const Bnd_Box& Bounds() const { return myBox; }

    //! Whether the other shell, whose box is given, lies inside. Its first vertex that is not on the shell decides.
    bool Contains(const TopoDS_Shape& other, const Bnd_Box& box)
    {
        if (!Encloses(myBox, box))
            return false;

        if (!myClassifier) {
            TopoDS_Solid solid;
            BRep_Builder().MakeSolid(solid);
            BRep_Builder().Add(solid, myShell);
            myClassifier = std::make_unique<BRepClass3d_SolidClassifier>(solid);
        }
        for (TopExp_Explorer vertex(other, TopAbs_VERTEX); vertex.More(); vertex.Next()) {
            const TopoDS_Vertex& point = TopoDS::Vertex(vertex.Current());
            myClassifier->Perform(BRep_Tool::Pnt(point), BRep_Tool::Tolerance(point));
            if (myClassifier->State() != TopAbs_ON)
                return myClassifier->State() == TopAbs_IN;
        }
        return false;
    }

private:
    TopoDS_Shape myShell;
    Bnd_Box myBox;
    std::unique_ptr<BRepClass3d_SolidClassifier> myClassifier;
};

//! The estimates follow each face's boundary by a polygon whose sides turn by up to `AlgoFix_Limits::kRadiansPerSide`,
//! and miss a few percent of a face's term, more of a sliver. A sum nearer zero than this share of the terms'
//! magnitudes may have the wrong sign.
constexpr double kEstimateError = 0.1;

struct Estimate
{
    double volume = 0.0;
    double magnitude = 0.0; //!< the sum of the terms' magnitudes
};

//! The sum of the faces' estimates, each signed by the face's orientation; none when a face has no estimate.
std::optional<Estimate> ConeVolume(const AlgoFix_Shapes& faces, const AlgoFix_ShellFixer::ConeVolumes& volumes)
{
    Estimate estimate;
    for (const TopoDS_Shape& face : faces) {
        const auto known = volumes.find(face.TShape().get());
        if (known == volumes.end())
            return std::nullopt;
        estimate.volume += face.Orientation() == TopAbs_REVERSED ? -known->second : known->second;
        estimate.magnitude += std::abs(known->second);
    }
    return estimate;
}

//! The volume of the box around the vertices. A shell whose curved faces bulge out of it may enclose more; a shell
//! of flat faces cannot.
double VertexBoxVolume(const TopoDS_Shape& faces)
{
    Bnd_Box box;
    for (TopExp_Explorer vertex(faces, TopAbs_VERTEX); vertex.More(); vertex.Next())
        box.Add(BRep_Tool::Pnt(TopoDS::Vertex(vertex.Current())));
    if (box.IsVoid())
        return 0.0;
    const gp_XYZ size = box.CornerMax().XYZ() - box.CornerMin().XYZ();
    return size.X() * size.Y() * size.Z();
}

//! Whether a shell whose faces enclose the volume lies thinner than its tolerances, so that the volume's sign is noise:
//! as two faces do that bound one strip.
bool IsThin(const TopoDS_Shape& shell, double volume)
{
    double tolerance = 0.0;
    for (TopExp_Explorer edge(shell, TopAbs_EDGE); edge.More(); edge.Next())
        tolerance = std::max(tolerance, BRep_Tool::Tolerance(TopoDS::Edge(edge.Current())));
    GProp_GProps properties;
    BRepGProp::SurfaceProperties(shell, properties);
    return std::abs(volume) <= tolerance * properties.Mass();
}

} // namespace

AlgoFix_Shapes AlgoFix_ShellFixer::Fix(const TopoDS_Shape& shape)
{
    if (shape.ShapeType() > TopAbs_FACE)
        return {shape};

    if (shape.ShapeType() != TopAbs_FACE && myDone.insert(shape.TShape().get()).second) {
        const TopoDS_Shape forward = shape.Oriented(TopAbs_FORWARD);
        if (shape.ShapeType() == TopAbs_SHELL)
            MakeShells(forward, Components(forward));
        else
            Record(myHistory, forward, shape.ShapeType() == TopAbs_SOLID ? FixSolid(forward) : FixCompound(forward));
    }
    return Pieces(myHistory, shape);
}

AlgoFix_Shapes AlgoFix_ShellFixer::FixCompound(const TopoDS_Shape& compound)
{
    AlgoFix_Shapes children;
    for (const TopoDS_Shape& child : Children(compound))
        for (const TopoDS_Shape& piece : Fix(child))
            children.push_back(piece);
    SetChildren(compound, children);
    return children.empty() ? AlgoFix_Shapes() : AlgoFix_Shapes{compound};
}

std::vector<AlgoFix_ShellFixer::Component> AlgoFix_ShellFixer::Components(const TopoDS_Shape& shell)
{
    AlgoFix_Shapes faces;
    std::unordered_set<const TopoDS_TShape*> listed;
    for (const TopoDS_Shape& face : Children(shell))
        for (const TopoDS_Shape& piece : Pieces(myHistory, face))
            if (listed.insert(piece.TShape().get()).second)
                faces.push_back(piece);

    Walk walk(faces);
    std::vector<Component> components;
    for (std::size_t start = 0; start < faces.size(); ++start) {
        if (walk.isSeen[start])
            continue;
        std::vector<std::size_t> members = walk.From(start);
        std::sort(members.begin(), members.end());
        const auto flipped =
            std::count_if(members.begin(), members.end(), [&](std::size_t i) { return walk.isFlipped[i]; });
        const bool majority = 2 * static_cast<std::size_t>(flipped) > members.size();

        Component& component = components.emplace_back();
        component.isClosed = walk.isClosed;
        for (const std::size_t i : members)
            component.faces.push_back(walk.isFlipped[i] == majority ? faces[i] : faces[i].Reversed());
    }
    myFoundOneSidedShell = myFoundOneSidedShell || walk.isOneSided;
    return components;
}

AlgoFix_Shapes AlgoFix_ShellFixer::MakeShells(const TopoDS_Shape& shell, const std::vector<Component>& components)
{
    AlgoFix_Shapes shells;
    for (const Component& component : components) {
        shells.push_back(shells.empty() ? shell : shell.EmptyCopied());
        SetChildren(shells.back(), component.faces);
        shells.back().Closed(component.isClosed);
    }
    Record(myHistory, shell, shells);
    return shells;
}

AlgoFix_ShellFixer::Facing AlgoFix_ShellFixer::TurnOutwards(Component& component) const
{
    // An estimate settles a shell that it finds clearly outward, unless it finds more inside than the vertices span,
    // as the faces of a sliver make it, whose gaps it sees from far away. Anything else, or a face without an
    // estimate, takes the exact integration, and a shell that encloses too little for that the analyzer's own test.
    const std::optional<Estimate> estimate = ConeVolume(component.faces, myVolumes);
    const TopoDS_Shape faces = Bundle(component.faces);
    if (estimate && estimate->volume > kEstimateError * estimate->magnitude &&
        estimate->volume <= VertexBoxVolume(faces))
        return {estimate->volume, false};

    GProp_GProps properties;
    BRepGProp::VolumeProperties(faces, properties);
    const Facing facing = {properties.Mass(), properties.Mass() < 0.0};
    const bool mayBeThin = !estimate || std::abs(facing.volume) <= kEstimateError * estimate->magnitude;
    if (!mayBeThin || !IsThin(faces, facing.volume))
        return Turned(component, facing);

    TopoDS_Shell shell;
    BRep_Builder().MakeShell(shell);
    for (const TopoDS_Shape& face : component.faces)
        BRep_Builder().Add(shell, face);
    return Turned(component, {facing.volume, AlgoFix_FacesInwards(shell).value_or(facing.wasInward)});
}

AlgoFix_ShellFixer::Facing AlgoFix_ShellFixer::Turned(Component& component, const Facing& facing)
{
    if (facing.wasInward)
        for (TopoDS_Shape& face : component.faces)
            face.Reverse();
    return facing;
}

//! The file's voids must lie inside the outer shell, and none inside another.
void AlgoFix_ShellFixer::CheckVoids(const std::vector<Shell>& shells, const Shell& outer)
{
    if (outer.volume == 0.0)
        return;

    std::vector<Interior> voids;
    for (const Shell& shell : shells)
        if (shell.isVoid && &shell != &outer && shell.volume != 0.0)
            voids.emplace_back(shell.shape);
    if (voids.empty())
        return;

    // Classifying points against the outer shell would cost more than all the rest of the repair of a large body, so
    // a void is taken to lie inside it when its box does.
    const Bnd_Box outerBox = Box(outer.shape);
    for (Interior& one : voids) {
        myFoundStrayVoid = myFoundStrayVoid || !Encloses(outerBox, one.Bounds());
        for (Interior& other : voids)
            myFoundNestedVoid = myFoundNestedVoid || (&other != &one && other.Contains(one.Shape(), one.Bounds()));
    }
}

AlgoFix_Shapes AlgoFix_ShellFixer::FixSolid(const TopoDS_Shape& solid)
{
    std::vector<Shell> shells;
    for (const TopoDS_Shape& child : Children(solid)) {
        if (child.ShapeType() != TopAbs_SHELL || !myDone.insert(child.TShape().get()).second)
            continue;

        std::vector<Component> components = Components(child);
        std::vector<Facing> facings;
        if (std::all_of(components.begin(), components.end(), [](const Component& one) { return one.isClosed; })) {
            for (Component& component : components)
                facings.push_back(TurnOutwards(component));
        } else {
            // The pieces of a broken skin belong together.
            myFoundOpenSolid = true;
            for (std::size_t i = 1; i < components.size(); ++i)
                components[0].faces.insert(components[0].faces.end(), components[i].faces.begin(),
                                           components[i].faces.end());
            components.resize(1);
            components[0].isClosed = false;
            facings.emplace_back();
        }

        const bool isVoid = !shells.empty();
        const AlgoFix_Shapes made = MakeShells(child.Oriented(TopAbs_FORWARD), components);
        for (std::size_t i = 0; i < made.size(); ++i)
            shells.push_back({made[i], facings[i].volume, facings[i].wasInward, isVoid});
    }
    if (shells.empty())
        return {};

    // Of an outer shell in pieces, one that faces the other way inside the largest is a void; the others are bodies.
    const auto outer = std::max_element(shells.begin(), shells.end(), [](const Shell& one, const Shell& other) {
        return !other.isVoid && std::abs(one.volume) < std::abs(other.volume);
    });
    CheckVoids(shells, *outer);
    AlgoFix_Shapes own = {outer->shape};
    AlgoFix_Shapes solids = {solid};
    Bnd_Box outerBox;
    for (Shell& shell : shells) {
        if (&shell == &*outer)
            continue;
        if (!shell.isVoid && outer->volume != 0.0 && shell.wasInward != outer->wasInward) {
            if (outerBox.IsVoid())
                outerBox = Box(outer->shape);
            shell.isVoid = Encloses(outerBox, Box(shell.shape));
        }
        if (shell.isVoid) {
            own.push_back(shell.shape.Reversed());
        } else {
            solids.push_back(solid.EmptyCopied());
            SetChildren(solids.back(), {shell.shape});
        }
    }
    SetChildren(solid, own);
    return solids;
}

} // namespace orvek::internal
