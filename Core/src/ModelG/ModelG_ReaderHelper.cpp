/*
 * Runs the delayed work of a freshly read model at once. A visitor first collects the elements in
 * a serial walk; then a parallel loop flushes the providers of each element's representations and
 * tables. Listing an element once keeps two tasks from taking the same one.
 */
#include <ModelG/ModelG_ReaderHelper.hpp>

#include <Base/Base_Parallel.hpp>
#include <Base/Base_ProgressScope.hpp>
#include <Base/Base_ReaderParametersImpl.hpp>
#include <ModelData/ModelData_BRepRepresentationImpl.hpp>
#include <ModelData/ModelData_PMITable.hpp>
#include <ModelData/ModelData_PolyRepresentationImpl.hpp>
#include <ModelData/ModelData_PropertyTable.hpp>

#include <unordered_set>

namespace orvek::internal {

namespace {

//! Lists, once each, the elements that may have providers: the parts, and whatever has a table.
class ElementCollector : public ModelData_Model::ElementVisitor
{
public:
    void operator()(const ModelData_Part& part) override
    {
        if (myVisited.insert(part).second)
            elements.push_back(part);
    }

    // An instance without a table is not recorded and lets the walk through; if its product has
    // been seen, the check on that product stops the repeat.
    bool VisitEnter(const ModelData_Instance& instance) override { return !HasTable(instance) || Enter(instance); }

    bool VisitEnter(const ModelData_Assembly& assembly) override { return Enter(assembly); }

    std::vector<ModelData_SceneGraphElement> elements;

private:
    static bool HasTable(const ModelData_SceneGraphElement& element)
    {
        return !element.Properties().IsNull() || !element.PMI().IsNull();
    }

    bool Enter(const ModelData_SceneGraphElement& element)
    {
        // False for a known element keeps the walk out of it, so a shared subassembly is walked
        // once, however many instances refer to it.
        const bool isNew = myVisited.insert(element).second;
        if (isNew && HasTable(element))
            elements.push_back(element);
        return isNew;
    }

    std::unordered_set<ModelData_SceneGraphElement, Base_HandleHash> myVisited;
};

template <class Impl>
void FeedRepresentation(const ModelData_BaseObject& representation, const Base_ProgressScope& partScope)
{
    const Base_ProgressScope scope(partScope, 1);
    Base_ProgressStatus status = scope.Status();
    // The cast is unchecked: the caller must name the Impl that belongs to the representation's
    // type.
    static_cast<Impl&>(*representation.Impl()).FlushProviders(status);
}

void FeedElement(const ModelData_SceneGraphElement& element, Base_ProgressScope& scope)
{
    // An assembly or instance gets here for its tables alone.
    const auto part = element.As<ModelData_Part>();
    const ModelData_BRepRepresentation brep = part.BRepRepresentation();
    const std::vector<ModelData_PolyRepresentation> polys = part.PolyRepresentations();
    // One step for each representation: a B-rep and two polygonal ones make a range of 3.
    scope.SetRange(0, double(polys.size() + (brep.IsNull() ? 0 : 1)));
    if (!brep.IsNull())
        FeedRepresentation<ModelData_BRepRepresentationImpl>(brep, scope);
    for (const ModelData_PolyRepresentation& poly : polys)
        FeedRepresentation<ModelData_PolyRepresentationImpl>(poly, scope);

    // The tables take no progress status, so a cancel is looked for before they are begun.
    if (scope.WasCanceled())
        return;
    // The entries are not used here; asking for them is what makes the table load.
    element.Properties().Entries();
    element.PMI().FlushProviders();
}

} // namespace

void ModelG_ReaderHelper::FinalizeImport(const ModelData_Model& model, const Base_ReaderParametersImpl& parameters,
                                         Base_ProgressStatus& status)
{
    if (parameters.DelayedConversion)
        return;

    ElementCollector collector;
    model.Accept(collector);
    const auto& elements = collector.elements;

    Base_ProgressScope all(status);
    // Each element counts as one step, whatever its size: with four elements, each moves the
    // progress by a quarter.
    all.SetRange(0, double(elements.size()));
    Base_ParallelFor(parameters.Parallel, elements.size(), [&](std::size_t i) {
        Base_ProgressScope one(all, 1);
        FeedElement(elements[i], one);
    });
}

} // namespace orvek::internal
