#pragma once

#include <STEPModelG/STEPModelG_PMIContext.hpp>

namespace orvek::internal {

//! Turns draughting models with cameras into saved views of the annotations that the context already holds.
class STEPModelG_SavedViewConverter
{
public:
    //! `scale` turns the file's lengths into millimetres.
    STEPModelG_SavedViewConverter(double scale, ModelData_PMITable& table, const STEPModelG_PMIContext& context)
        : myScale(scale), myTable(table), myContext(context)
    {
    }

    //! Adds a view to the table for each usable camera in the representation or in those that it maps.
    void ConvertSavedView(const STEPSchema_Representation& representation);

private:
    using Entities = Base_Vector<const STEPSchema_BaseEntity*>;

    struct Contents
    {
        Base_Vector<const STEPSchema_CameraModelD3*> cameras;
        Entities callouts;
        Entities occurrences;
    };

    Contents Collect(const STEPSchema_Representation& representation);
    Entities Successors(const STEPSchema_BaseEntity& entity);
    const Entities& RelevantItems(const STEPSchema_Representation& representation);
    Base_Vector<ModelData_PMIGraphicalElement> CollectGraphicalElements(const Entities& annotations) const;

    double myScale;
    ModelData_PMITable& myTable;
    const STEPModelG_PMIContext& myContext;
    //! Representation -> its items that may lead to a camera or an annotation. Every view maps the product's shape,
    //! which so is looked through only once.
    STEPModelG_EntityMap<Entities> myRelevantItems;
};

} // namespace orvek::internal
