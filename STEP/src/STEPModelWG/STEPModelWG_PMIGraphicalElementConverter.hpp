#pragma once

#include <STEPModelWG/STEPModelWG_PMIOutlineConverter.hpp>

namespace orvek::internal {

//! Writes the outlines of one piece of PMI as a set of curves. Triangles, and text that has no outline, are left out.
class STEPModelWG_PMIGraphicalElementConverter : private ModelData_PMIGraphicalElementComponentVoidVisitor
{
public:
    //! A DRAUGHTING_CALLOUT under AP242, else an ANNOTATION_OCCURRENCE.
    static boost::intrusive_ptr<STEPSchema_RepresentationItem>
    CreateAnnotation(const ModelData_PMIData& data, const STEPModelWG_ProductContext& product);

private:
    STEPModelWG_PMIGraphicalElementConverter(const ModelData_PMIData& data, const STEPModelWG_ProductContext& product)
        : myOutlineConverter(data, product)
    {
    }

    using ModelData_PMIGraphicalElementComponentVoidVisitor::operator();
    void operator()(const ModelData_PMITextComponent& component) override;
    void operator()(const ModelData_PMIOutlinedComponent& component) override;

    STEPModelWG_PMIOutlineConverter myOutlineConverter;
};

} // namespace orvek::internal
