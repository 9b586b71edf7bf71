#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>
#include <STEPSchema/STEPSchema_InvisibleItem.hpp>

namespace orvek::internal {

//! Hides styled items, layers or representations.
struct STEPSchema_Invisibility : STEPSchema_BaseEntity
{
    Base_Vector<STEPSchema_InvisibleItem> invisible_items;

    STEPSCHEMA_ENTITY(Invisibility, "INVISIBILITY", "INVSBL", (), (invisible_items))
};

} // namespace orvek::internal
