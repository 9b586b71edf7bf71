/*
 * Holds the roots and layers of a model and walks its structure for a visitor. Accept runs one
 * Walk over the roots in turn; each element taken from the stack is either filtered and entered,
 * or left. Entering pushes the leave step first and the children on top, so the children are
 * finished before their parent is left. A part used by several instances is visited once for each.
 */
#include <ModelData/ModelData_ModelImpl.hpp>

namespace orvek {

namespace {

//! A depth-first walk that keeps its own stack, since a file decides how deep the structure is.
class Walk
{
public:
    Walk(ModelData_Model::ElementVisitor& visitor, const ModelData_SceneGraphElementFilter& filter)
        : myVisitor(visitor), myFilter(filter)
    {
    }

    void Run(const ModelData_SceneGraphElement& root)
    {
        mySteps.push_back({root, false});
        while (!mySteps.empty()) {
            // Moved out before the pop, because entering the element pushes onto the same vector
            // and may reallocate it.
            const Step step = std::move(mySteps.back());
            mySteps.pop_back();
            if (step.isLeave)
                Leave(step.element);
            else if (myFilter(step.element))
                Enter(step.element);
        }
    }

private:
    struct Step
    {
        ModelData_SceneGraphElement element;
        bool isLeave;
    };

    void Enter(const ModelData_SceneGraphElement& element)
    {
        if (element.TypeId() == ModelData_Instance::GetTypeId())
            EnterInstance(element.As<ModelData_Instance>());
        else if (element.TypeId() == ModelData_Assembly::GetTypeId())
            EnterAssembly(element.As<ModelData_Assembly>());
        else
            myVisitor(element.As<ModelData_Part>());
    }

    void EnterInstance(const ModelData_Instance& instance)
    {
        // An instance whose reference is filtered out is skipped whole, without enter or leave.
        // The filter sees an accepted reference again when its own step comes up, so it should
        // answer the same both times.
        if (!instance.Reference().IsNull() && !myFilter(instance.Reference()))
            return;

        mySteps.push_back({instance, true});
        if (myVisitor.VisitEnter(instance) && !instance.Reference().IsNull())
            mySteps.push_back({instance.Reference(), false});
    }

    void EnterAssembly(const ModelData_Assembly& assembly)
    {
        // Pushed before VisitEnter is asked, so VisitLeave follows even when the visitor declines
        // the contents.
        mySteps.push_back({assembly, true});
        if (!myVisitor.VisitEnter(assembly))
            return;

        const auto& instances = assembly.Instances();
        // Pushed last to first, so that the first instance is on top and is visited first.
        for (auto instance = instances.rbegin(); instance != instances.rend(); ++instance)
            mySteps.push_back({*instance, false});
    }

    void Leave(const ModelData_SceneGraphElement& element)
    {
        if (element.TypeId() == ModelData_Instance::GetTypeId())
            myVisitor.VisitLeave(element.As<ModelData_Instance>());
        else
            myVisitor.VisitLeave(element.As<ModelData_Assembly>());
    }

    ModelData_Model::ElementVisitor& myVisitor;
    const ModelData_SceneGraphElementFilter& myFilter;
    std::vector<Step> mySteps;
};

} // namespace

ModelData_Model::ModelData_Model() : myImpl(std::make_shared<internal::ModelData_ModelImpl>()) {}

ModelData_Model::ModelData_Model(const Base_UTF16String& name) : ModelData_Model()
{
    myImpl->name = name;
}

const Base_UTF16String& ModelData_Model::Name() const
{
    return myImpl->name;
}

const std::vector<ModelData_SceneGraphElement>& ModelData_Model::Roots() const
{
    return myImpl->roots;
}

void ModelData_Model::AddRoot(const ModelData_SceneGraphElement& element)
{
    // Null elements are dropped, but duplicates are not: a root added twice is walked twice.
    if (!element.IsNull())
        myImpl->roots.push_back(element);
}

const std::vector<ModelData_Layer>& ModelData_Model::Layers() const
{
    return myImpl->layers;
}

void ModelData_Model::AddLayer(const ModelData_Layer& layer)
{
    if (!layer.IsNull())
        myImpl->layers.push_back(layer);
}

void ModelData_Model::Accept(ElementVisitor& visitor, const ModelData_SceneGraphElementFilter& filter) const
{
    Walk walk(visitor, filter);
    // Iterates over the model's own list, so the visitor must not add roots during the walk.
    for (const auto& root : Roots())
        walk.Run(root);
}

} // namespace orvek
