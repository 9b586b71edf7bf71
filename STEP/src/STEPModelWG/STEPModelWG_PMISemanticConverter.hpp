#pragma once

#include <ModelData/ModelData_PMIData.hpp>
#include <STEPModelWG/STEPModelWG_PMISemanticContext.hpp>

namespace orvek::internal {

//! Converts the datums, geometric tolerances and dimensions of one PMI table, and ties each to the shapes that it marks
//! and to the annotation that presents it.
class STEPModelWG_PMISemanticConverter
{
public:
    //! The annotations are found through `draughtingModel`.
    STEPModelWG_PMISemanticConverter(const STEPModelWG_ProductContext& product,
                                     boost::intrusive_ptr<STEPSchema_DraughtingModel> draughtingModel)
        : myContext(product), myDraughtingModel(std::move(draughtingModel))
    {
    }

    //! `annotation` is null for PMI that is not drawn.
    void ConvertPMISemanticElement(const ModelData_PMIData& data,
                                   const boost::intrusive_ptr<STEPSchema_RepresentationItem>& annotation,
                                   STEPModelWG_PMIShapeItems shapes);

    //! The roots made so far.
    const STEPModelWG_Entities& Entities() const { return myEntities; }

private:
    using Entity = boost::intrusive_ptr<STEPSchema_BaseEntity>;
    using Aspect = boost::intrusive_ptr<STEPSchema_ShapeAspect>;
    using DimensionType = ModelData_PMIDimensionComponent::DimensionType;

    //! These give null for a component of no type.
    Entity ConvertComponent(const ModelData_PMISemanticElementComponent& component);
    Entity ConvertDatum(const ModelData_PMIDatumComponent& component);
    Entity ConvertTolerance(const ModelData_PMIGeometricToleranceComponent& component);
    Entity ConvertDimension(const ModelData_PMIDimensionComponent& component);

    Entity CreateDimension(DimensionType type);
    template <class T>
    Entity CreateSize(std::string_view name);
    template <class T>
    Entity CreateLocation(std::string_view name);

    //! Null for a datum that has no target.
    Aspect ConvertDatumTarget(const ModelData_PMIDatumComponent& component) const;
    Aspect CreateTolerancedShapeAspect();
    Aspect CreateAspectOf(const STEPModelWG_PMIShapeItem& shape);
    void LinkFeatureToItems(const Aspect& feature);
    void Relate(const Aspect& relating, const Aspect& related);

    STEPModelWG_PMISemanticContext myContext;
    const boost::intrusive_ptr<STEPSchema_DraughtingModel> myDraughtingModel;
    STEPModelWG_Entities myEntities;

    //! The name and the shapes of the PMI that is being converted.
    Base_String myName;
    STEPModelWG_PMIShapeItems myShapes;
};

} // namespace orvek::internal
