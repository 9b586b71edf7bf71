#pragma once

#include <ModelData/ModelData_Assembly.hpp>
#include <ModelData/ModelData_Part.hpp>
#include <ModelData/ModelData_SceneGraphElementFilter.hpp>

namespace orvek {

namespace internal {
class ModelData_ModelImpl;
}

//! A product model: what readers fill and writers take. Its roots are parts, assemblies or instances; below them
//! assemblies hold instances, and each instance refers to a part or an assembly. Lengths are in millimetres.
//!
//! \code
//! const ModelData_Part bolt(ModelData_BRepRepresentation(shape), "Bolt");
//! ModelData_Assembly flange("Flange");
//! flange.AddInstance(bolt, left);
//! flange.AddInstance(bolt, right);
//! ModelData_Model model;
//! model.AddRoot(flange);
//! \endcode
//!
//! Copies share one model. Any number of threads may read it at once; a thread that changes it needs it for itself.
class ORVEK_CORE_EXPORT ModelData_Model
{
public:
    //! Receives the elements of a walk. By default it goes everywhere and does nothing.
    class ElementVisitor
    {
    public:
        virtual ~ElementVisitor() = default;

        virtual void operator()(const ModelData_Part&) {}

        //! True to visit what is below the element. VisitLeave follows whatever the answer.
        virtual bool VisitEnter(const ModelData_Instance&) { return true; }
        virtual bool VisitEnter(const ModelData_Assembly&) { return true; }

        virtual void VisitLeave(const ModelData_Instance&) {}
        virtual void VisitLeave(const ModelData_Assembly&) {}
    };

    explicit ModelData_Model(const Base_UTF16String& name);
    ModelData_Model();
    ModelData_Model(const ModelData_Model&) = default;
    ModelData_Model& operator=(const ModelData_Model&) = default;

    const Base_UTF16String& Name() const;

    //! True when there are no roots.
    bool IsEmpty() const { return Roots().empty(); }

    const std::vector<ModelData_SceneGraphElement>& Roots() const;

    //! A null element is ignored.
    void AddRoot(const ModelData_SceneGraphElement& element);

    const std::vector<ModelData_Layer>& Layers() const;

    //! A null layer is ignored.
    void AddLayer(const ModelData_Layer& layer);

    //! Walks the model depth-first, in the order of the roots and instances. A shared element is visited at each of
    //! its occurrences. What the filter leaves out is not visited at all.
    void Accept(ElementVisitor& visitor, const ModelData_SceneGraphElementFilter& filter = {}) const;

    //! The shared object, for the library's own use.
    internal::ModelData_ModelImpl& Impl() const { return *myImpl; }

private:
    std::shared_ptr<internal::ModelData_ModelImpl> myImpl;
};

} // namespace orvek
