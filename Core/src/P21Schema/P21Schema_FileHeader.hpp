#pragma once

#include <Base/Base_String.hpp>

// The three records that ISO 10303-21 requires in every header section.

namespace orvek::internal {

struct P21Schema_FileDescription
{
    Base_Vector<Base_String> description;
    Base_String implementation_level;
};

struct P21Schema_FileName
{
    Base_String name;
    Base_String time_stamp;
    Base_Vector<Base_String> author;
    Base_Vector<Base_String> organization;
    Base_String preprocessor_version;
    Base_String originating_system;
    Base_String authorization;
};

struct P21Schema_FileSchema
{
    Base_Vector<Base_String> schema_identifiers;
};

} // namespace orvek::internal
