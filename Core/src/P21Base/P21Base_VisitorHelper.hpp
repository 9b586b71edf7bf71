#pragma once

#include <P21Schema/P21Schema_BaseSelect.hpp>

namespace orvek::internal {

//! Carries a visitor on to the value of a SELECT.
struct P21Base_VisitorHelper
{
    //! Visits the entity or typed value with its supertypes; does nothing for an empty SELECT.
    static void Apply(P21Base_EntityVisitor& visitor, const P21Schema_BaseSelect& select)
    {
        if (select)
            select.Entity()->Accept(visitor, true);
    }
};

} // namespace orvek::internal
