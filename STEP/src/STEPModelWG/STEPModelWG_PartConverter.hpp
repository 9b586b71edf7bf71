#pragma once

#include <Base/Base_ProgressStatus.hpp>
#include <ModelData/ModelData_Part.hpp>
#include <STEPModelWG/STEPModelWG_Entities.hpp>
#include <STEPModelWG/STEPModelWG_PartConverterContext.hpp>

namespace orvek::internal {

//! Converts the geometry of one part, with its colours and layers. A mesh or a B-rep that has to be derived for this is
//! added to the part and stays there.
class STEPModelWG_PartConverter
{
public:
    STEPModelWG_PartConverter(const ModelData_Part& part, std::shared_ptr<STEPModelWG_PartConverterContext> context,
                              const Base_ProgressStatus& status)
        : myPart(part), myContext(std::move(context)), myStatus(status)
    {
    }

    //! Fills the two lists.
    void Convert();

    //! At least one.
    STEPModelWG_ShapeRepresentations Representations;
    //! The representation of the styled items, the layer assignments and the invisibility.
    STEPModelWG_Entities Presentation;

private:
    void ConvertRepresentations();
    void AddEmptyRepresentation();
    void CreatePresentation();
    void AddStyledItems(STEPModelWG_Items items);
    void ConvertLayers();

    const ModelData_Part myPart;
    const std::shared_ptr<STEPModelWG_PartConverterContext> myContext;
    const Base_ProgressStatus myStatus;
};

} // namespace orvek::internal
