/*
 * Stores an assembly's instances in order and releases deep structures without deep recursion. The
 * overloads of AddInstance that take a reference build an instance and pass it to the one that
 * appends.
 */
#include <ModelData/ModelData_Assembly.hpp>

#include <ModelData/ModelData_SceneGraphElementImpl.hpp>

#include <iterator>

namespace orvek {

namespace {

struct AssemblyImpl : internal::ModelData_SceneGraphElementImpl
{
    AssemblyImpl() : ModelData_SceneGraphElementImpl(ModelData_Assembly::GetTypeId()) {}

    // Releasing level by level through nested destructors would overflow the stack on a very deep structure, so the
    // outermost assembly takes over the instances of those that die with it.
    ~AssemblyImpl() override
    {
        // One pointer per thread, set while an assembly is being emptied there. If A holds the
        // last reference to B, and B to C, then B hands its instance of C to A's list and returns,
        // and A's loop releases C next.
        thread_local std::vector<ModelData_Instance>* outermost = nullptr;
        if (outermost) {
            std::move(instances.begin(), instances.end(), std::back_inserter(*outermost));
            return;
        }

        outermost = &instances;
        while (!instances.empty()) {
            // Taken out of the list before it dies, because its release may append to this same
            // vector.
            const ModelData_Instance last = std::move(instances.back());
            instances.pop_back();
        }
        // Lets the next assembly destroyed on this thread start a loop of its own.
        outermost = nullptr;
    }

    std::vector<ModelData_Instance> instances;
};

} // namespace

ModelData_Assembly::ModelData_Assembly(const Base_UTF16String& name)
    : ModelData_SceneGraphElement(std::make_shared<AssemblyImpl>(), name)
{
}

ModelData_Instance ModelData_Assembly::AddInstance(const ModelData_SceneGraphElement& reference,
                                                   const Base_UTF16String& name)
{
    ModelData_Instance instance(reference, name);
    AddInstance(instance);
    return instance;
}

ModelData_Instance ModelData_Assembly::AddInstance(const ModelData_SceneGraphElement& reference,
                                                   const gp_Trsf& transformation, const Base_UTF16String& name)
{
    ModelData_Instance instance = AddInstance(reference, name);
    // The instance is already in the list; the change reaches it there because both handles refer
    // to the same object.
    instance.SetTransformation(transformation);
    return instance;
}

void ModelData_Assembly::AddInstance(const ModelData_Instance& instance)
{
    if (!instance.IsNull())
        WriteImpl<AssemblyImpl>().instances.push_back(instance);
}

const std::vector<ModelData_Instance>& ModelData_Assembly::Instances() const
{
    return ReadImpl<AssemblyImpl>().instances;
}

} // namespace orvek
