#pragma once

#include <STEPModelWG/STEPModelWG_Entities.hpp>

#include <memory>

namespace orvek::internal {

class STEPModelWG_ExternalReference;

//! A part or an assembly as entities.
struct STEPModelWG_ProductConversionResult
{
    //! The roots that the product adds to its file, in order.
    STEPModelWG_Entities Entities;
    boost::intrusive_ptr<STEPSchema_ProductDefinition> ProductDefinition;
    //! The representation that instances place.
    boost::intrusive_ptr<STEPSchema_ShapeRepresentation> ShapeRepresentation;
    //! Null when the product goes into the file of its parent.
    std::shared_ptr<STEPModelWG_ExternalReference> ExternalReference;
};

//! One use of a product as entities. Its two ends are set when the walk knows them.
struct STEPModelWG_InstanceConversionResult
{
    //! The root that the instance adds to the file of its assembly.
    boost::intrusive_ptr<STEPSchema_ContextDependentShapeRepresentation> Entity;
    boost::intrusive_ptr<STEPSchema_NextAssemblyUsageOccurrence> UsageOccurrence;
    boost::intrusive_ptr<STEPSchema_RepresentationRelationship> RepresentationRelationship;
    //! To be made an item of the assembly's representation; null for an instance that is not moved.
    boost::intrusive_ptr<STEPSchema_Axis2Placement3d> Placement;
};

} // namespace orvek::internal
