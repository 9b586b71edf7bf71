#pragma once

#include <Base/Base_Allocator.hpp>
#include <P21Schema/P21Schema_BaseEntity.hpp>

namespace orvek::internal {

//! What makes an entity a complex instance: the partial records that its own class does not cover.
struct P21Schema_CombinedEntity
{
    //! One entity per partial record. Each holds only the attributes that its own class declares; the inherited ones
    //! are found in the complex instance itself or in another of its parts.
    Base_Vector<boost::intrusive_ptr<P21Schema_BaseEntity>> parts;

    //! Visits the parts in order, without their empty supertypes.
    void Accept(P21Base_EntityVisitor& visitor) const
    {
        for (const auto& part : parts) {
            if (part)
                part->Accept(visitor, false);
        }
    }
};

} // namespace orvek::internal
