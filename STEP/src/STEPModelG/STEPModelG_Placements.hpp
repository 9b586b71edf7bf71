#pragma once

#include <STEPModelG/STEPModelG_StructuredModel.hpp>

#include <gp_Trsf.hxx>

#include <optional>

namespace orvek::internal {

//! Finds where components lie in their assemblies, in millimetres.
//! One object serves many components: it remembers what it has learnt about each representation.
class STEPModelG_Placements
{
public:
    //! From the occurrence's relationship, else from its mapped item; none when neither gives two axis placements.
    std::optional<gp_Trsf> InstanceTransformation(const STEPModelG_StructuredModel& model,
                                                  const STEPSchema_NextAssemblyUsageOccurrence& occurrence);

    //! None unless origin and target are both axis placements.
    std::optional<gp_Trsf> MappedItemTransformation(const STEPModelG_StructuredModel& model,
                                                    const STEPSchema_MappedItem& item);

private:
    using Axis = STEPSchema_Axis2Placement3d;

    std::optional<gp_Trsf> RelationshipTransformation(const STEPModelG_StructuredModel& model,
                                                      const STEPSchema_NextAssemblyUsageOccurrence& occurrence);
    const Axis* FirstHeld(const STEPSchema_Representation* representation, const Axis* one, const Axis* another);
    double LengthCoefficient(const STEPSchema_Representation* representation);

    //! Representation -> the position of each of its items.
    STEPModelG_EntityMap<STEPModelG_EntityMap<std::size_t>> myPositions;
    //! Context -> its length coefficient.
    STEPModelG_EntityMap<double> myCoefficients;
};

} // namespace orvek::internal
