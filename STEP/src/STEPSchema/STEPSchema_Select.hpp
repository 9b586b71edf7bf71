#pragma once

#include <P21Schema/P21Schema_BaseSelect.hpp>
#include <STEPSchema/STEPSchema_Cast.hpp>

// A SELECT type derives from P21Schema_BaseSelect and has one accessor per member, named after it, which gives null
// unless the value is of that type. The accessors are templates only so that the member need not be defined yet.

// clang-format off

//! Declares the accessor of a member that is an entity.
#define STEPSCHEMA_SELECT_ENTITY(Name)                                                                                 \
    template <class T = STEPSchema_##Name> boost::intrusive_ptr<T> Name() const { return STEPSchema_Cast<T>(Entity()); }

//! Declares the accessor of a member that is a defined type, held as a typed value.
#define STEPSCHEMA_SELECT_VALUE(Name)                                                                                  \
    template <class T = STEPSchema_##Name##Entity>                                                                     \
    boost::intrusive_ptr<T> Name() const { return STEPSchema_Cast<T>(Entity()); }

// clang-format on
