/*
 * Counts the objects of a model and prints them with its geometric totals. A visitor first gathers
 * the distinct parts, instances and assemblies; everything after that works from these lists
 * instead of walking the model again. Parts are measured one by one, possibly on several threads,
 * and their figures are then added up through the assemblies to the roots, so geometry counts per
 * placement while colours and PMI count per distinct element.
 */
#include "Figures.hpp"

#include "Geometry.hpp"

#include <ModelData/ModelData_PMITable.hpp>

#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <algorithm>
#include <atomic>
#include <functional>
#include <ostream>
#include <set>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using namespace orvek;

namespace {

//! The distinct elements of a model.
class Elements : public ModelData_Model::ElementVisitor
{
public:
    void operator()(const ModelData_Part& part) override
    {
        if (myListed.insert(part).second)
            parts.push_back(part);
    }

    // True only at the first meeting with an instance, since the insertion fails for one that is
    // already in the set.
    bool VisitEnter(const ModelData_Instance& instance) override { return instances.insert(instance).second; }
    bool VisitEnter(const ModelData_Assembly& assembly) override { return !myListed.contains(assembly); }

    // Assemblies are listed on leaving, not on entering. This gives the order from the bottom up
    // on which TotalGeometry depends.
    void VisitLeave(const ModelData_Assembly& assembly) override
    {
        if (myListed.insert(assembly).second)
            assemblies.push_back(assembly);
    }

    std::vector<ModelData_Part> parts;
    std::unordered_set<ModelData_Instance, Base_HandleHash> instances;

    //! Each after those that it contains.
    std::vector<ModelData_Assembly> assemblies;

private:
    // Parts and assemblies already in the lists. The vectors keep the order, this set keeps out
    // duplicates.
    std::unordered_set<ModelData_SceneGraphElement, Base_HandleHash> myListed;
};

std::size_t CountColours(const std::vector<ModelData_Part>& parts)
{
    // The set is ordered, so equal colours from different parts, shapes or meshes count once in
    // the whole model.
    std::set<ModelData_Color> colours;
    const auto add = [&](const ModelData_Appearance& appearance) {
        if (ModelData_Color colour; appearance.ToColor(colour))
            colours.insert(colour);
    };

    for (const ModelData_Part& part : parts) {
        add(part.Appearance());

        const ModelData_BRepRepresentation brep = part.BRepRepresentation();
        // One map serves all bodies of the part, so a shape that they share is asked for its
        // appearance once. Its indices start at 1.
        TopTools_IndexedMapOfShape shapes;
        for (const ModelData_Body& body : brep.Get())
            TopExp::MapShapes(body, shapes);
        for (int i = 1; i <= shapes.Size(); ++i)
            add(brep.Appearance(shapes(i)));

        for (const ModelData_PolyRepresentation& poly : part.PolyRepresentations())
            for (const ModelData_PolyVertexSet& mesh : poly.Get())
                add(mesh.Appearance());
    }
    return colours.size();
}

struct PMICounts
{
    explicit PMICounts(const Elements& elements)
    {
        for (const ModelData_Part& part : elements.parts)
            Add(part.PMI());
        for (const ModelData_Assembly& assembly : elements.assemblies)
            Add(assembly.PMI());
    }

    void Add(const ModelData_PMITable& table)
    {
        for (const ModelData_PMIData& data : ModelData_PMITable::PMIDataIterator(table)) {
            // The comparisons yield 0 or 1, so each line counts without a branch. One table entry
            // can add an annotation and, through its components, several dimensions and
            // tolerances.
            annotations += !data.GraphicalElement().IsNull();
            for (const auto& component : ModelData_PMISemanticElement::ComponentIterator(data.SemanticElement())) {
                dimensions += component.TypeId() == ModelData_PMIDimensionComponent::GetTypeId();
                tolerances += component.TypeId() == ModelData_PMIGeometricToleranceComponent::GetTypeId();
            }
        }
    }

    std::size_t annotations = 0;
    std::size_t dimensions = 0;
    std::size_t tolerances = 0;
};

//! Runs the body for each index, on all cores if asked. Plain threads keep the thread sanitizer able to see the joins.
void ForEachIndex(std::size_t count, bool parallel, const std::function<void(std::size_t)>& body)
{
    // The shared counter hands each index to exactly one thread, whichever is free next, so a slow
    // part does not hold up the others. A thread stops at the first number that is not below the
    // count.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < count;)
            body(i);
    };
    // The calling thread works too: 8 cores and 3 parts give 3 threads, two of them new. If the
    // number of cores is unknown, the library reports 0, no thread is started and the caller does
    // everything.
    const std::size_t threads = parallel ? std::min<std::size_t>(std::thread::hardware_concurrency(), count) : 1;
    // Declared after the counter and the lambda, so that its destructor, which joins the threads,
    // runs before those are destroyed. All work is therefore finished when the function returns.
    std::vector<std::jthread> others;
    for (std::size_t t = 1; t < threads; ++t)
        others.emplace_back(work);
    work();
}

//! Looks at each part once, however often it is placed, and adds up from the bottom.
Geometry TotalGeometry(const ModelData_Model& model, const Elements& elements, bool measure, bool parallel)
{
    // The totals of each element in its own coordinates, for one occurrence of it.
    std::unordered_map<ModelData_SceneGraphElement, Geometry, Base_HandleHash> known;
    // Every entry is made before the threads start. They then only look up existing entries and
    // write to different ones, which needs no lock; inserting from the threads could rehash the
    // table under the others.
    for (const ModelData_Part& part : elements.parts)
        known[part];
    ForEachIndex(elements.parts.size(), parallel, [&](std::size_t i) {
        const ModelData_Part& part = elements.parts[i];
        known.at(part) = Geometry::Of(part, measure);
    });

    // A component is either an instance, which leads to the element it refers to, or an element
    // itself, which is looked up directly.
    const auto sum = [&](const auto& components) {
        Geometry total;
        for (const ModelData_SceneGraphElement& component : components) {
            const auto instance = component.As<ModelData_Instance>();
            total.Add(known[instance.IsNull() ? component : instance.Reference()], instance.Transformation());
        }
        return total;
    };
    // The order of the list matters: the totals of a subassembly must be known before an assembly
    // that places it. If a part has 3 faces, an assembly with two instances of it gets 6, and a
    // root level that places this assembly twice gets 12.
    for (const ModelData_Assembly& assembly : elements.assemblies)
        known[assembly] = sum(assembly.Instances());
    return sum(model.Roots());
}

//! Each distinct part once, however often it is placed.
void PrintFaceAudit(const Elements& elements, bool parallel, std::ostream& out)
{
    // Sized beforehand so that each thread fills its own element. Printing waits until all are
    // done, which keeps the output in the order of the parts however the threads ran.
    std::vector<FaceAudit> audits(elements.parts.size());
    ForEachIndex(elements.parts.size(), parallel, [&](std::size_t i) { audits[i] = FaceAudit::Of(elements.parts[i]); });
    FaceAudit total;
    for (std::size_t i = 0; i < audits.size(); ++i) {
        total.faces += audits[i].faces;
        total.doubted += audits[i].doubted;
        for (const std::string& face : audits[i].missed) {
            out << "missed: part \"" << elements.parts[i].Name() << "\" " << face << '\n';
            total.missed.push_back(face);
        }
    }
    out << "faces doubted by the face check: " << total.doubted << " of " << total.faces << '\n'
        << "faces missed by the face check: " << total.missed.size() << '\n';
}

} // namespace

void PrintFigures(const ModelData_Model& model, bool measure, bool audit, bool parallel, std::ostream& out)
{
    Elements elements;
    // Fills the lists on which all the figures below rest.
    model.Accept(elements);
    const Geometry total = TotalGeometry(model, elements, measure, parallel);
    const PMICounts pmi(elements);

    out << "parts: " << elements.parts.size() << '\n'
        << "instances: " << elements.instances.size() << '\n'
        << "colours: " << CountColours(elements.parts) << '\n'
        << "solids: " << total.solids << '\n'
        << "faces: " << total.faces << '\n'
        << "triangles: " << total.triangles << '\n'
        << "annotations: " << pmi.annotations << '\n'
        << "dimensions: " << pmi.dimensions << '\n'
        << "tolerances: " << pmi.tolerances << '\n';
    if (audit)
        PrintFaceAudit(elements, parallel, out);
    if (!measure)
        return;

    // Without solids the volume is zero, and the centroid is then given as the origin instead of
    // dividing by zero.
    const gp_XYZ centroid = total.volume != 0.0 ? total.moment / total.volume : gp_XYZ();
    // The stream belongs to the caller, so its former precision is put back at the end.
    const auto precision = out.precision(9);
    out << "invalid solids: " << total.invalidSolids << '\n'
        << "invalid sheets: " << total.invalidSheets << '\n'
        << "volume: " << total.volume << '\n'
        << "area: " << total.area << '\n'
        << "sheet area: " << total.sheetArea << '\n'
        << "centroid: " << centroid.X() << ' ' << centroid.Y() << ' ' << centroid.Z() << '\n'
        << "largest tolerance: " << total.largestTolerance << '\n'
        << "largest relative tolerance: " << total.largestRelativeTolerance << '\n';
    out.precision(precision);
}
