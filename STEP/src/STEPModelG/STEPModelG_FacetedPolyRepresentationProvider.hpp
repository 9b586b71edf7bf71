/*
 * Feed has ConvertItem make one triangle set per item and then adds the results to the
 * representation. ConvertItem gets its own progress scope, so several items can be converted at
 * once. Constructors are inherited from the base.
 */
#pragma once

#include <ModelData/ModelData_IndexedTriangleSet.hpp>
#include <STEPModelG/STEPModelG_PolyRepresentationProvider.hpp>

namespace orvek {
class Base_ProgressScope;
}

namespace orvek::internal {

//! Turns each FACETED_BREP among its items into one triangle set.
class STEPModelG_FacetedPolyRepresentationProvider : public STEPModelG_PolyRepresentationProvider
{
public:
    using STEPModelG_PolyRepresentationProvider::STEPModelG_PolyRepresentationProvider;

    void Feed(ModelData_PolyRepresentation& representation, Base_ProgressStatus& status) const override;

private:
    ModelData_IndexedTriangleSet ConvertItem(const STEPSchema_FacetedBrep& brep, Base_ProgressScope& scope) const;
};

} // namespace orvek::internal
