/*
 * Walks the model with a stack of product names and notes each part with the path at its first
 * occurrence. Parts and assemblies share one set of visited elements, so a repeated assembly is
 * not walked again.
 */
#include <ModelG/ModelG_WriterHelper.hpp>

#include <ModelG/ModelG_Path.hpp>

#include <unordered_set>

namespace orvek::internal {

namespace {

class PartCollector : public ModelData_Model::ElementVisitor
{
public:
    explicit PartCollector(ModelG_WriterHelper::PartList& parts) : myParts(parts) {}

    void operator()(const ModelData_Part& part) override
    {
        if (!myVisited.insert(part).second)
            return;

        myPath.Push(NameOf(part));
        myParts.emplace_back(part, myPath.Text());
        myPath.Pop();
    }

    bool VisitEnter(const ModelData_Instance& instance) override
    {
        // Kept for the product right below, which may need its name.
        myInstance = instance;
        return true;
    }

    bool VisitEnter(const ModelData_Assembly& assembly) override
    {
        // Pushed even when the assembly is refused as a repeat, so the path stays balanced only if
        // VisitLeave follows in that case too.
        myPath.Push(NameOf(assembly));
        return myVisited.insert(assembly).second;
    }

    void VisitLeave(const ModelData_Instance&) override { myInstance = {}; }
    void VisitLeave(const ModelData_Assembly&) override { myPath.Pop(); }

private:
    const Base_UTF16String& NameOf(const ModelData_SceneGraphElement& product) const
    {
        return product.Name().IsEmpty() ? myInstance.Name() : product.Name();
    }

    ModelG_WriterHelper::PartList& myParts;
    std::unordered_set<ModelData_SceneGraphElement, Base_HandleHash> myVisited;
    ModelG_Path myPath;
    ModelData_Instance myInstance;
};

} // namespace

void ModelG_WriterHelper::AccumulateParts(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter,
                                          PartList& parts)
{
    // The collector writes straight into the caller's list, after what is there already.
    PartCollector collector(parts);
    model.Accept(collector, filter);
}

} // namespace orvek::internal
