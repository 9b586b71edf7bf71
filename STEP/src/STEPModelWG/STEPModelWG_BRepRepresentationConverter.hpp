#pragma once

#include <Base/Base_ProgressStatus.hpp>
#include <ModelData/ModelData_BRepRepresentation.hpp>
#include <STEPModelWG/STEPModelWG_Entities.hpp>
#include <STEPModelWG/STEPModelWG_PartConverterContext.hpp>

namespace orvek::internal {

//! Converts the bodies of a B-rep, in parallel when that is allowed, and wraps them in the kind of shape representation
//! that STEP prescribes for them. Bodies of several kinds share one plain shape representation.
class STEPModelWG_BRepRepresentationConverter
{
public:
    STEPModelWG_BRepRepresentationConverter(std::shared_ptr<STEPModelWG_PartConverterContext> context,
                                            const Base_ProgressStatus& status)
        : myContext(std::move(context)), myStatus(status)
    {
    }

    //! Null when no body yields anything.
    boost::intrusive_ptr<STEPSchema_ShapeRepresentation>
    operator()(const ModelData_BRepRepresentation& representation) const;

private:
    STEPModelWG_Items ConvertBodies(const ModelData_BRepRepresentation& representation) const;
    void SetUncertainty(const ModelData_BodyList& bodies) const;

    const std::shared_ptr<STEPModelWG_PartConverterContext> myContext;
    const Base_ProgressStatus myStatus;
};

} // namespace orvek::internal
