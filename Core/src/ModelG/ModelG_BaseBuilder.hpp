#pragma once

#include <ModelData/ModelData_Model.hpp>
#include <ModelG/ModelG_Path.hpp>

namespace orvek::internal {

//! Builds a scene graph while a reader walks its file's product structure: the reader creates each element once, and
//! enters and leaves it at each of its occurrences. An entered element is attached below the current one.
class ORVEK_CORE_EXPORT ModelG_BaseBuilder
{
public:
    virtual ~ModelG_BaseBuilder() = default;

    ModelData_Assembly CreateAssembly(const Base_UTF16String& name) const;
    ModelData_Instance CreateInstance(const Base_UTF16String& name) const;
    ModelData_Part CreatePart(const Base_UTF16String& name) const;

    //! Adds the provider to the part's B-rep representation, which is made if need be.
    void SetProvider(const ModelData_SceneGraphElement& part,
                     std::shared_ptr<ModelData_BRepRepresentation::Provider> provider) const;

    //! Gives the part a further polygonal representation, fed by the provider.
    void SetProvider(const ModelData_SceneGraphElement& part,
                     std::shared_ptr<ModelData_PolyRepresentation::Provider> provider) const;

    void SetAppearance(ModelData_SceneGraphElement element, const ModelData_Appearance& appearance) const;
    void SetTransformation(const ModelData_SceneGraphElement& instance, const gp_Trsf& transformation) const;

    //! Enters a part or an assembly. It becomes a root, the reference of the current instance, or an unplaced
    //! component of the current assembly. An instance below which several are entered gets an assembly of them all.
    void VisitEnter(const ModelData_SceneGraphElement& product);
    void VisitLeave();

    //! Enters an instance, which joins the current assembly or becomes a root.
    void VisitEnterInstance(const ModelData_SceneGraphElement& instance);
    void VisitLeaveInstance();

    //! The names of the entered parts and assemblies, outermost first, with "/" between them.
    Base_UTF16String CurrentPath() const { return myPath.Text(); }

protected:
    virtual void AddRoot(const ModelData_SceneGraphElement& element) = 0;

private:
    struct Level
    {
        ModelData_SceneGraphElement element;

        //! Of an instance: how many products were entered right below it.
        std::size_t products = 0;
    };

    static void AddProduct(Level& parent, const ModelData_SceneGraphElement& product);

    std::vector<Level> myLevels;
    ModelG_Path myPath;
};

} // namespace orvek::internal
