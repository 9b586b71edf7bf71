#pragma once

#include <ModelData/ModelData_PMIData.hpp>
#include <STEPModelWG/STEPModelWG_ProductContext.hpp>

namespace orvek::internal {

//! Gathers the outlines of one piece of PMI in a set of curves. Flat outlines are laid on the plane of its graphical
//! element; a curve that cannot be written becomes an export error.
class STEPModelWG_PMIOutlineConverter : public ModelData_PMIOutlineVisitor
{
public:
    STEPModelWG_PMIOutlineConverter(const ModelData_PMIData& data, const STEPModelWG_ProductContext& product)
        : myData(data), myProduct(product)
    {
    }

    void operator()(const ModelData_PMICurve2dOutline& outline) override;
    void operator()(const ModelData_PMICurveOutline& outline) override;
    void operator()(const ModelData_PMIPoly2dOutline& outline) override;
    void operator()(const ModelData_PMIPolyOutline& outline) override;

    const boost::intrusive_ptr<STEPSchema_GeometricCurveSet>& GetGeomCurveSet() const { return myCurveSet; }

private:
    void ConvertFlatOutline(const ModelData_PMIOutline& outline);
    void ConvertPolyLine(const ModelData_PolyLineSet& lines);

    const ModelData_PMIData& myData;
    const STEPModelWG_ProductContext& myProduct;
    const boost::intrusive_ptr<STEPSchema_GeometricCurveSet> myCurveSet = STEPSchema_GeometricCurveSet::Create();
};

} // namespace orvek::internal
