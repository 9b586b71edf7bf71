/*
 * Turns a depth-first walk of a product structure into links between scene graph elements. A stack
 * of levels holds the elements entered and not yet left; its top is the parent of whatever is
 * entered next, and an empty stack means a root, which goes to the subclass through AddRoot. Each
 * enter call needs its own kind of leave call, because only products push a name on the path.
 */
#include <ModelG/ModelG_BaseBuilder.hpp>

namespace orvek::internal {

ModelData_Assembly ModelG_BaseBuilder::CreateAssembly(const Base_UTF16String& name) const
{
    return ModelData_Assembly(name);
}

ModelData_Instance ModelG_BaseBuilder::CreateInstance(const Base_UTF16String& name) const
{
    return ModelData_Instance(ModelData_SceneGraphElement(), name);
}

ModelData_Part ModelG_BaseBuilder::CreatePart(const Base_UTF16String& name) const
{
    return ModelData_Part(name);
}

void ModelG_BaseBuilder::SetProvider(const ModelData_SceneGraphElement& part,
                                     std::shared_ptr<ModelData_BRepRepresentation::Provider> provider) const
{
    auto owner = part.As<ModelData_Part>();
    // Written back below because a representation made just now is not yet known to the part.
    ModelData_BRepRepresentation representation = owner.BRepRepresentation();
    representation.AddProvider(std::move(provider));
    owner.SetBRepRepresentation(representation);
}

void ModelG_BaseBuilder::SetProvider(const ModelData_SceneGraphElement& part,
                                     std::shared_ptr<ModelData_PolyRepresentation::Provider> provider) const
{
    ModelData_PolyRepresentation representation;
    representation.AddProvider(std::move(provider));
    part.As<ModelData_Part>().AddPolyRepresentation(representation);
}

void ModelG_BaseBuilder::SetAppearance(ModelData_SceneGraphElement element,
                                       const ModelData_Appearance& appearance) const
{
    element.SetAppearance(appearance);
}

void ModelG_BaseBuilder::SetTransformation(const ModelData_SceneGraphElement& instance,
                                           const gp_Trsf& transformation) const
{
    instance.As<ModelData_Instance>().SetTransformation(transformation);
}

void ModelG_BaseBuilder::VisitEnter(const ModelData_SceneGraphElement& product)
{
    if (myLevels.empty())
        AddRoot(product);
    else
        AddProduct(myLevels.back(), product);
    // Pushed only after the attachment: AddProduct holds a reference to the last level, which
    // growing the vector could invalidate.
    myLevels.push_back({product});
    myPath.Push(product.Name());
}

void ModelG_BaseBuilder::VisitLeave()
{
    myLevels.pop_back();
    myPath.Pop();
}

void ModelG_BaseBuilder::VisitEnterInstance(const ModelData_SceneGraphElement& instance)
{
    if (myLevels.empty())
        AddRoot(instance);
    else
        myLevels.back().element.As<ModelData_Assembly>().AddInstance(instance.As<ModelData_Instance>());
    myLevels.push_back({instance});
}

void ModelG_BaseBuilder::VisitLeaveInstance()
{
    myLevels.pop_back();
}

void ModelG_BaseBuilder::AddProduct(Level& parent, const ModelData_SceneGraphElement& product)
{
    auto instance = parent.element.As<ModelData_Instance>();
    if (instance.IsNull()) {
        parent.element.As<ModelData_Assembly>().AddInstance(product, product.Name());
        return;
    }

    // The count lives in the level, not in the instance, so entering the same instance again
    // starts afresh and replaces its reference.
    if (++parent.products == 1) {
        instance.SetReference(product);
        return;
    }

    if (parent.products == 2) {
        ModelData_Assembly all(instance.Name());
        all.AddInstance(instance.Reference(), instance.Reference().Name());
        instance.SetReference(all);
    }
    instance.Reference().As<ModelData_Assembly>().AddInstance(product, product.Name());
}

} // namespace orvek::internal
