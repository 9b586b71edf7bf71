#pragma once

#include <P21Schema/P21Schema_BaseEntity.hpp>

#include <cstddef>
#include <utility>

namespace orvek::internal {

//! The value of a SELECT attribute: an entity, a typed value, or nothing. Membership in the SELECT is not enforced.
class P21Schema_BaseSelect
{
public:
    P21Schema_BaseSelect() = default;
    P21Schema_BaseSelect(std::nullptr_t) {}

    template <class T>
    P21Schema_BaseSelect(boost::intrusive_ptr<T> entity) : myEntity(std::move(entity))
    {
    }

    //! Null when the SELECT is empty.
    const boost::intrusive_ptr<P21Schema_BaseEntity>& Entity() const { return myEntity; }
    void SetEntity(boost::intrusive_ptr<P21Schema_BaseEntity> entity) { myEntity = std::move(entity); }

    explicit operator bool() const { return myEntity != nullptr; }

private:
    boost::intrusive_ptr<P21Schema_BaseEntity> myEntity;
};

} // namespace orvek::internal
