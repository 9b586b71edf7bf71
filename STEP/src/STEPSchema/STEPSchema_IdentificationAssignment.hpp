#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! An identifier given in a certain role.
struct STEPSchema_IdentificationAssignment : STEPSchema_BaseEntity
{
    Base_String assigned_id;
    boost::intrusive_ptr<STEPSchema_IdentificationRole> role;

    STEPSCHEMA_ENTITY(IdentificationAssignment, "IDENTIFICATION_ASSIGNMENT", "IDNASS", (), (assigned_id, role))
};

} // namespace orvek::internal
