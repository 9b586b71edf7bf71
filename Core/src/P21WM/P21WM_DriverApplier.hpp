#pragma once

#include <Base/Base_String.hpp>

namespace orvek::internal {

class P21Base_ExportModel;
class P21Schema_BaseEntity;
class P21WM_DriverApplier;

//! What the text of a record depends on besides its entity.
struct P21WM_FormatterContext
{
    const P21Base_ExportModel& model;
    const P21WM_DriverApplier& applier;
};

//! Writes the records of one schema for P21WM_Formatter, which may call it from several threads at once.
class ORVEK_CORE_EXPORT P21WM_DriverApplier
{
public:
    virtual ~P21WM_DriverApplier() = default;

    //! Appends KEYWORD(attributes). A full record lists the inherited attributes too; a partial record, one part of a
    //! complex instance, only those that the entity's own class declares.
    virtual void Apply(const P21Schema_BaseEntity& entity, Base_String& out, const P21WM_FormatterContext& context,
                       bool fullRecord) const = 0;
};

} // namespace orvek::internal
