#pragma once

#include <Base/Base_GeneratorV2.hpp>
#include <STEPModelG/STEPModelG_PMIContext.hpp>

namespace orvek::internal {

//! Turns annotation planes into PMI planes, and their elements, or annotations in no plane, into PMI data with a
//! graphical element.
class STEPModelG_AnnotationConverter
{
public:
    STEPModelG_AnnotationConverter(Base_GeneratorV2& generator, ModelData_PMITable& table,
                                   STEPModelG_PMIContext& context)
        : myGenerator(generator), myTable(table), myContext(context)
    {
    }

    //! Adds the plane and its elements to the table and the context, but for those that were converted before.
    //! Geometry that fails gets a message; without its surface, a plane's elements are left out.
    void ConvertAnnotationPlane(const STEPSchema_AnnotationPlane& plane);

    //! Adds a callout or an annotation occurrence that lies in `plane`, if any, unless it was converted before.
    void ConvertAnnotation(const STEPSchema_RepresentationItem& element, const ModelData_PMIPlane& plane = {});

private:
    ModelData_PMIGraphicalElement ConvertElement(const STEPSchema_RepresentationItem& element);
    void AddCurves(const STEPSchema_GeometricCurveSet& set, ModelData_PMIGraphicalElement& element);
    void AddTessellation(const STEPSchema_TessellatedItem& item, ModelData_PMIGraphicalElement& element) const;
    void Fail(const STEPSchema_BaseEntity& entity, const char* text) const;

    Base_GeneratorV2& myGenerator;
    ModelData_PMITable& myTable;
    STEPModelG_PMIContext& myContext;
    STEPModelG_EntitySet myConvertedPlanes;
};

} // namespace orvek::internal
