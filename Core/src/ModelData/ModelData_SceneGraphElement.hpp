#pragma once

#include <ModelData/ModelData_Appearance.hpp>
#include <ModelData/ModelData_Iterator.hpp>
#include <ModelData/ModelData_Layer.hpp>

namespace orvek {

class ModelData_PMITable;
class ModelData_PropertyTable;

//! A node of the product structure: a ModelData_Part, a ModelData_Assembly or a ModelData_Instance.
//!
//! An element owns what is below it and knows nothing of what is above, so it may be shared by several parents or
//! models and stays usable after they, and the reader that made it, are gone.
class ORVEK_CORE_EXPORT ModelData_SceneGraphElement : public ModelData_BaseObject
{
public:
    //! The layers that an element is on, in the order in which it was put on them.
    class ORVEK_CORE_EXPORT LayerIterator : public ModelData_Iterator<ModelData_Layer>
    {
    public:
        explicit LayerIterator(const ModelData_SceneGraphElement& element);
    };

    ModelData_SceneGraphElement() = default;

    //! The element's own appearance; null when it has none.
    ModelData_Appearance Appearance() const;
    void SetAppearance(const ModelData_Appearance& appearance);

    //! Does nothing for a null layer, or one that the element is on already.
    void AddToLayer(const ModelData_Layer& layer);

    //! Null when the element has no properties.
    ModelData_PropertyTable Properties() const;

    //! The first table becomes the element's own. With more, Properties() is a table that joins their entries.
    void AddProperties(const ModelData_PropertyTable& table);

    //! Null when the element has no product manufacturing information.
    ModelData_PMITable PMI() const;

    //! The first table becomes the element's own. With more, PMI() is a table that joins their contents.
    void AddPMI(const ModelData_PMITable& table);

protected:
    using ModelData_BaseObject::ModelData_BaseObject;
};

} // namespace orvek
