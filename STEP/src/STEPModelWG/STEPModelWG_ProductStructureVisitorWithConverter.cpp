/*
 * Gives the model roots that STEP accepts, then walks it and links every converted instance to the
 * assembly that holds it and the product it places. VisitEnter for an instance leaves its
 * conversion in myCurrentInstance, and the product met next completes it through EnterProduct. The
 * top of myAssemblyStack supplies the assembly side and the file that entities go to. Results are
 * kept in myProducts, so a product used again is only linked, not converted again.
 */
#include <STEPModelWG/STEPModelWG_ProductStructureVisitorWithConverter.hpp>

#include <STEPModelWG/STEPModelWG_ExternalReference.hpp>
#include <STEPWG/STEPWG_ModelBuilder.hpp>

namespace orvek::internal {
namespace {

using Visitor = STEPModelWG_ProductStructureVisitorWithConverter;
using Elements = std::unordered_set<ModelData_SceneGraphElement, Base_HandleHash>;

//! Finds the products that are used by an instance.
struct ComponentFinder : ModelData_Model::ElementVisitor
{
    using ElementVisitor::VisitEnter;
    bool VisitEnter(const ModelData_Instance& instance) override
    {
        // False for a product already in the set: its own components were collected the first
        // time.
        return components.insert(instance.Reference()).second;
    }

    Elements components;
};

//! In STEP a root is a product that nothing uses. This is the given model with each root of another kind (an instance,
//! or a product that is also a component) put into an assembly of its own, and the filter that goes with it.
class ProductRoots : public ModelData_SceneGraphElementFilter
{
public:
    ProductRoots(const ModelData_Model& source, const ModelData_SceneGraphElementFilter& filter) : myFilter(filter)
    {
        ComponentFinder finder;
        // A lone root has no other root that could use it. With roots A and B, where A holds an
        // instance of B, the set contains B, and B is wrapped below.
        if (source.Roots().size() > 1)
            source.Accept(finder, filter);

        for (const ModelData_SceneGraphElement& root : source.Roots()) {
            if (!filter(root))
                continue;
            if (const auto instance = root.As<ModelData_Instance>(); !instance.IsNull())
                Wrap(instance);
            else if (finder.components.contains(root))
                Wrap(Added(ModelData_Instance(root, root.Name())));
            else
                model.AddRoot(root);
        }
    }

    bool operator()(const ModelData_SceneGraphElement& element) const override
    {
        // The caller's filter does not know the added elements and might reject them, so they are
        // admitted first.
        return myAdded.contains(element) || myFilter(element);
    }

    ModelData_Model model;

private:
    template <class Element>
    Element Added(Element element)
    {
        myAdded.insert(element);
        return element;
    }

    void Wrap(const ModelData_Instance& instance)
    {
        const ModelData_SceneGraphElement& product = instance.Reference();
        // Otherwise the new assembly would hold an instance without a product to place.
        if (product.IsNull() || !myFilter(product))
            return;

        auto assembly = Added(ModelData_Assembly(instance.Name().IsEmpty() ? product.Name() : instance.Name()));
        assembly.AddInstance(instance);
        model.AddRoot(assembly);
    }

    // Only a reference: the filter must outlive this object.
    const ModelData_SceneGraphElementFilter& myFilter;
    Elements myAdded;
};

} // namespace

bool Visitor::Visit(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter)
{
    const ProductRoots roots(model, filter);
    roots.model.Accept(*this, roots);
    return !myConverter.WasCanceled();
}

void Visitor::operator()(const ModelData_Part& part)
{
    Product& product = myProducts[part];
    if (!product.result)
        product.result = myConverter.Map(part);
    EnterProduct(product);
}

bool Visitor::VisitEnter(const ModelData_Assembly& assembly)
{
    Product& product = myProducts[assembly];
    const bool isFirstVisit = !product.result;
    if (isFirstVisit)
        product.result =
            myConverter.Map(assembly, myCurrentInstance ? myCurrentInstance->UsageOccurrence->name : Base_String());
    EnterProduct(product);
    // Pushed on repeated visits too, because VisitLeave pops without a check. The pointer stays
    // valid while products are added, as std::unordered_map does not move its elements.
    myAssemblyStack.push_back(&product);
    return isFirstVisit;
}

void Visitor::VisitLeave(const ModelData_Assembly&)
{
    myAssemblyStack.pop_back();
}

// An instance that two assemblies share is converted for each of them.
bool Visitor::VisitEnter(const ModelData_Instance& instance)
{
    if (instance.Reference().IsNull() || myConverter.WasCanceled())
        return false;

    // The stack is not empty here, since ProductRoots has put each root instance into an assembly.
    const STEPModelWG_ProductConversionResult& assembly = *myAssemblyStack.back()->result;
    // This may replace the instance that led to the current assembly; EnterProduct completed that
    // one before the descent.
    myCurrentInstance = myConverter.Map(instance);
    myCurrentInstance->UsageOccurrence->relating_product_definition = assembly.ProductDefinition;
    myCurrentInstance->RepresentationRelationship->rep_2 = assembly.ShapeRepresentation;
    if (myCurrentInstance->Placement)
        assembly.ShapeRepresentation->items.push_back(myCurrentInstance->Placement);
    CurrentFile().roots.push_back(myCurrentInstance->Entity);
    return true;
}

void Visitor::VisitLeave(const ModelData_Instance&)
{
    myCurrentInstance.reset();
}

STEPWG_ModelBuilder& Visitor::CurrentFile() const
{
    return myAssemblyStack.empty() ? myFiles.RootBuilder() : *myAssemblyStack.back()->file;
}

void Visitor::EnterProduct(Product& product)
{
    // The product is not on the stack yet, so CurrentFile() is still the file of its user.
    if (myCurrentInstance)
        PlaceInCurrentInstance(product);
    if (product.file)
        return;

    const auto& reference = product.result->ExternalReference;
    // A root stays in the current file even if it has an external reference.
    product.file = myCurrentInstance && reference ? &myFiles.AddFile(reference) : &CurrentFile();
    STEPModelWG::Append(product.file->roots, product.result->Entities);
}

void Visitor::PlaceInCurrentInstance(Product& product)
{
    const auto& reference = product.result->ExternalReference;
    const STEPModelWG_ProductConversionResult& target = reference ? reference->Stub : *product.result;
    // A product used three times in one file and once in another gets its stub entities appended
    // twice, once per file.
    if (reference && product.referencingFiles.insert(&CurrentFile()).second)
        STEPModelWG::Append(CurrentFile().roots, target.Entities);

    myCurrentInstance->UsageOccurrence->related_product_definition = target.ProductDefinition;
    myCurrentInstance->RepresentationRelationship->rep_1 = target.ShapeRepresentation;
}

} // namespace orvek::internal
