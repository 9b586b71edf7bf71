#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>
#include <STEPSchema/STEPSchema_LayeredItem.hpp>

namespace orvek::internal {

//! A layer and the items on it.
struct STEPSchema_PresentationLayerAssignment : STEPSchema_BaseEntity
{
    Base_String name;
    Base_String description;
    Base_Vector<STEPSchema_LayeredItem> assigned_items;

    STEPSCHEMA_ENTITY(PresentationLayerAssignment, "PRESENTATION_LAYER_ASSIGNMENT", "PRLYAS", (),
                      (name, description, assigned_items))
};

} // namespace orvek::internal
