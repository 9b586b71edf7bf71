#pragma once

#include <P21WM/P21WM_DriverApplier.hpp>

namespace orvek::internal {

//! Writes the record of any class of the STEP schema, under its long keyword.
//!
//! What is unset or null is written "$", and attributes that a subtype redeclares as derived "*". A typed value and a
//! complex instance have no partial record: asked for one, they append nothing.
class STEPWM_DriverApplier : public P21WM_DriverApplier
{
public:
    void Apply(const P21Schema_BaseEntity& entity, Base_String& out, const P21WM_FormatterContext& context,
               bool fullRecord) const override;
};

} // namespace orvek::internal
