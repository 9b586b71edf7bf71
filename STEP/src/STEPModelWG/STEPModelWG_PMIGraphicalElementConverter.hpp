#pragma once

#include <ModelData/ModelData_PMIData.hpp>
#include <STEPModelWG/STEPModelWG_ProductContext.hpp>

namespace orvek::internal {

//! Writes the outlines of one piece of PMI as a set of curves. Triangles, and text that has no outline, are left out.
class STEPModelWG_PMIGraphicalElementConverter : private ModelData_PMIGraphicalElementComponentVoidVisitor,
                                                 private ModelData_PMIOutlineVisitor
{
public:
    //! A DRAUGHTING_CALLOUT under AP242, else an ANNOTATION_OCCURRENCE.
    static boost::intrusive_ptr<STEPSchema_RepresentationItem>
    CreateAnnotation(const ModelData_PMIData& data, const STEPModelWG_ProductContext& product);

private:
    STEPModelWG_PMIGraphicalElementConverter(const ModelData_PMIData& data, const STEPModelWG_ProductContext& product);

    using ModelData_PMIGraphicalElementComponentVoidVisitor::operator();
    void operator()(const ModelData_PMITextComponent& component) override;
    void operator()(const ModelData_PMIOutlinedComponent& component) override;

    void operator()(const ModelData_PMICurve2dOutline& outline) override;
    void operator()(const ModelData_PMICurveOutline& outline) override;
    void operator()(const ModelData_PMIPoly2dOutline& outline) override;
    void operator()(const ModelData_PMIPolyOutline& outline) override;

    void ConvertFlatOutline(const ModelData_PMIOutline& outline);
    void ConvertPolyLine(const ModelData_PolyLineSet& lines);

    const ModelData_PMIData& myData;
    const STEPModelWG_ProductContext& myProduct;
    const boost::intrusive_ptr<STEPSchema_GeometricCurveSet> myCurveSet;
};

} // namespace orvek::internal
