#pragma once

#include <STEPModelG/STEPModelG_StructuredModel.hpp>

namespace orvek::internal {

struct STEP_ReaderParametersImpl;

//! A body, and the representation whose context gives its units.
struct STEPModelG_Body
{
    boost::intrusive_ptr<STEPSchema_RepresentationItem> item;
    const STEPSchema_Representation* representation = nullptr;
};

using STEPModelG_Bodies = Base_Vector<STEPModelG_Body>;

//! Chooses the representations of one shape that are converted, and sorts their bodies by kind.
//!
//! Faceted, tessellated and geometrically bounded surface representations are always taken. The others are taken as
//! alternatives unless the preference is `All`: only those of the best kind that has a B-rep body count.
class STEPModelG_BodiesExtractor
{
public:
    //! Whether an item, which may be null, is of a kind that goes into one of the first four lists.
    static bool IsBody(const STEPSchema_RepresentationItem* item);

    //! Appends to the lists. What lies behind a mapped item is left out: it is a component.
    void Extract(const STEPModelG_ProductShapeRepresentation& shape, const STEP_ReaderParametersImpl& parameters);

    bool HasBodies() const
    {
        return !BRepBodies.empty() || !FacetedBodies.empty() || !TessellatedBodies.empty() || !GeometricSets.empty();
    }

    STEPModelG_Bodies BRepBodies;
    STEPModelG_Bodies FacetedBodies;
    STEPModelG_Bodies TessellatedBodies;
    STEPModelG_Bodies GeometricSets;
    //! Tessellated faces, edges and sets that belong to no body, for which there is no conversion.
    STEPModelG_Bodies LooseTessellatedItems;
};

} // namespace orvek::internal
