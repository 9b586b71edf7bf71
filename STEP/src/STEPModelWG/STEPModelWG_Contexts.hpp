#pragma once

#include <Base/Base_Units.hpp>
#include <STEPModelWG/STEPModelWG_Entities.hpp>

#include <string_view>

namespace orvek::internal {

//! The chain of entities that ties one product to its shape representations.
struct STEPModelWG_ProductSkeleton
{
    boost::intrusive_ptr<STEPSchema_ProductDefinition> productDefinition;
    boost::intrusive_ptr<STEPSchema_ProductDefinitionShape> productDefinitionShape;
    //! The last representation that is not a faceted B-rep, else the first one; null when there is none.
    boost::intrusive_ptr<STEPSchema_ShapeRepresentation> mainRepresentation;
    //! One SHAPE_DEFINITION_REPRESENTATION per representation. These and the category must be roots of the file.
    STEPModelWG_Entities shapeDefinitionRepresentations;
    boost::intrusive_ptr<STEPSchema_ProductRelatedProductCategory> category;
};

//! The application, product and unit contexts that all products of one write share, and the builders of the rest of
//! the frame around a file's geometry. Read-only after construction, so any number of threads may use one object.
class STEPModelWG_Contexts
{
public:
    //! Lengths in the given unit, angles in radians.
    explicit STEPModelWG_Contexts(Base_LengthUnit lengthUnit);
    //! Lengths in units of lengthFactor millimetres and angles in units of angleFactor radians, so that entities copied
    //! from a file with those units keep their numbers.
    STEPModelWG_Contexts(double lengthFactor, double angleFactor);

    //! The first unit of UnitContext.
    boost::intrusive_ptr<STEPSchema_NamedUnit> LengthUnit() const;

    //! A product with the given UTF-8 name in the category "part" or "assembly".
    STEPModelWG_ProductSkeleton CreateProductSkeleton(std::string_view name, std::string_view category,
                                                      const STEPModelWG_ShapeRepresentations& representations) const;

    static boost::intrusive_ptr<STEPSchema_NamedUnit> CreateSIPlaneAngleUnit();

    //! A three-dimensional context with the given units and an uncertainty, stated in the length unit.
    static boost::intrusive_ptr<STEPSchema_CombinedRepresentationContext>
    CreateGeometricContext(const boost::intrusive_ptr<STEPSchema_GeometricRepresentationContext>& geometricContext,
                           const boost::intrusive_ptr<STEPSchema_GlobalUnitAssignedContext>& unitContext,
                           double uncertainty);

    //! The two-dimensional context of p-curves.
    static boost::intrusive_ptr<STEPSchema_CombinedRepresentationContext> CreateParametricContext();

    //! A representation whose only item is the default placement.
    static boost::intrusive_ptr<STEPSchema_ShapeRepresentation>
    CreateShapeRepresentation(const boost::intrusive_ptr<STEPSchema_RepresentationContext>& context);

    static boost::intrusive_ptr<STEPSchema_ShapeDefinitionRepresentation>
    CreateShapeDefinitionRepresentation(const boost::intrusive_ptr<STEPSchema_ProductDefinitionShape>& shape,
                                        const boost::intrusive_ptr<STEPSchema_Representation>& representation);

    boost::intrusive_ptr<STEPSchema_ApplicationContext> ApplicationContext;
    //! Nothing refers to it, so a file carries it only when it is listed as a root.
    boost::intrusive_ptr<STEPSchema_ApplicationProtocolDefinition> ApplicationProtocolDefinition;
    boost::intrusive_ptr<STEPSchema_ProductContext> ProductContext;
    boost::intrusive_ptr<STEPSchema_ProductDefinitionContext> ProductDefinitionContext;
    //! This and UnitContext are written only as partial entities of complex representation contexts.
    boost::intrusive_ptr<STEPSchema_GeometricRepresentationContext> GeometricContext;
    boost::intrusive_ptr<STEPSchema_GlobalUnitAssignedContext> UnitContext;

private:
    void CreateApplicationContexts();
};

} // namespace orvek::internal
