/*
 * Adds meshes derived from B-reps, and B-reps derived from polygonal shapes, to existing parts.
 * Both conversions read the part, build the new representation without holding the lock, and then
 * lock the part's mutex only to store it. As another thread may have stored one in between, the
 * condition is tested again under the lock.
 */
#include <ModelAlgo/ModelAlgo_SceneGraphConverter.hpp>

#include <Algo/Algo_Mesh.hpp>
#include <ModelData/ModelData_PartImpl.hpp>

namespace orvek {

using internal::Algo_Mesh;
using internal::ModelData_PartImpl;

namespace {

bool HasTriangles(const std::vector<ModelData_PolyRepresentation>& polys)
{
    // One triangle set in one representation is enough; polylines and points do not count.
    for (const auto& poly : polys)
        for (const auto& shape : poly.Get())
            if (shape.TypeId() == ModelData_IndexedTriangleSet::GetTypeId())
                return true;
    return false;
}

Algo_Mesh::Deflection DeflectionOf(ModelAlgo_BRepMesherParameters::Granularity granularity)
{
    switch (granularity) {
    case ModelAlgo_BRepMesherParameters::Coarse:
        return Algo_Mesh::kCoarse;
    case ModelAlgo_BRepMesherParameters::Fine:
        return Algo_Mesh::kFine;
    // Takes Medium and also any value outside the enumeration.
    default:
        return Algo_Mesh::kMedium;
    }
}

} // namespace

void ModelAlgo_SceneGraphConverter::CreatePolyForBRep(const ModelData_Part& part, bool force,
                                                      const ModelAlgo_BRepMesherParameters& parameters,
                                                      const Base_UTF16String& name)
{
    const ModelData_BRepRepresentation brep = part.BRepRepresentation();
    // A copy of the list, whose size later shows whether another thread has added to the part.
    const std::vector<ModelData_PolyRepresentation> polys = part.PolyRepresentations();
    if (brep.IsNull() || (!force && HasTriangles(polys)))
        return;

    ModelData_PolyRepresentation poly;
    for (const ModelData_Body& body : brep.Get()) {
        ModelData_IndexedTriangleSet set =
            Algo_Mesh::Triangulate(body, DeflectionOf(parameters.granularity), parameters.parallel);
        if (set.IsNull())
            continue;
        // A body without a name or appearance of its own gets those of the compound it was added
        // with.
        set.SetName(brep.Name(body));
        set.SetAppearance(brep.Appearance(body));
        poly.Add(set);
    }
    if (poly.IsNull())
        return;
    poly.SetName(name);

    // Another writer of the same model may have been quicker.
    auto& impl = static_cast<ModelData_PartImpl&>(*part.Impl());
    const std::lock_guard lock(impl.mutex);
    // If two threads both start with 0 representations, the first makes the size 1 and the second,
    // still holding 0, drops its mesh. With force both are kept.
    if (force || impl.polys.size() == polys.size())
        impl.polys.push_back(poly);
}

void ModelAlgo_SceneGraphConverter::CreateBRepForPoly(const ModelData_Part& part,
                                                      const std::shared_ptr<ModelData_RepresentationSelector>& selector,
                                                      const Base_UTF16String& name)
{
    if (!part.BRepRepresentation().IsNull() || (selector && !(selector->Mask() & ModelData_RM_Poly)))
        return;

    ModelData_BRepRepresentation brep;
    for (const auto& poly : part.PolyRepresentations()) {
        for (const ModelData_PolyVertexSet& set : poly.Get()) {
            const TopoDS_Shape shape = Algo_Mesh::MakeShape(set);
            if (shape.IsNull())
                continue;
            // The shape is added before its attributes are set, and these are filed under that
            // same shape.
            brep.Add(shape);
            brep.SetName(shape, set.Name());
            brep.SetAppearance(shape, set.Appearance());
        }
    }
    if (brep.IsNull())
        return;
    brep.SetName(name);

    auto& impl = static_cast<ModelData_PartImpl&>(*part.Impl());
    const std::lock_guard lock(impl.mutex);
    // The first B-rep stored wins; a later one is discarded.
    if (impl.brep.IsNull())
        impl.brep = brep;
}

} // namespace orvek
