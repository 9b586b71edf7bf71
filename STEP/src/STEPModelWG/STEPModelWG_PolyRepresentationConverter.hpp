#pragma once

#include <Base/Base_ProgressStatus.hpp>
#include <ModelData/ModelData_IndexedTriangleSet.hpp>
#include <ModelData/ModelData_PolyRepresentation.hpp>
#include <STEPModelWG/STEPModelWG_PartConverterContext.hpp>

namespace orvek::internal {

//! Writes triangle sets as faceted B-reps, with a planar face for each triangle that has an area.
class STEPModelWG_PolyRepresentationConverter
{
public:
    STEPModelWG_PolyRepresentationConverter(STEPModelWG_PartConverterContext& context,
                                            const Base_ProgressStatus& status)
        : myContext(context), myStatus(status)
    {
    }

    //! Null when the representation holds no triangle with an area.
    boost::intrusive_ptr<STEPSchema_FacetedBrepShapeRepresentation>
    ConvertPolyRepresentation(const ModelData_PolyRepresentation& representation) const;

private:
    //! Null when no triangle has an area.
    boost::intrusive_ptr<STEPSchema_FacetedBrep>
    ConvertTriangleSet(const ModelData_IndexedTriangleSet& triangles) const;
    void StyleTriangleSet(const ModelData_IndexedTriangleSet& triangles,
                          const boost::intrusive_ptr<STEPSchema_FacetedBrep>& brep) const;

    STEPModelWG_PartConverterContext& myContext;
    const Base_ProgressStatus myStatus;
};

} // namespace orvek::internal
