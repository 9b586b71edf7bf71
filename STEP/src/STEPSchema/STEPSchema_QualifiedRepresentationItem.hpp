#pragma once

#include <STEPSchema/STEPSchema_RepresentationItem.hpp>
#include <STEPSchema/STEPSchema_ValueQualifier.hpp>

namespace orvek::internal {

//! An item with qualifiers, such as "maximum" or a number format.
struct STEPSchema_QualifiedRepresentationItem : STEPSchema_RepresentationItem
{
    Base_Vector<STEPSchema_ValueQualifier> qualifiers;

    STEPSCHEMA_ENTITY(QualifiedRepresentationItem, "QUALIFIED_REPRESENTATION_ITEM", "QLRPIT", (RepresentationItem),
                      (qualifiers))
};

} // namespace orvek::internal
