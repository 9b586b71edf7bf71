#pragma once

#include <Base/Base_Allocator.hpp>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <atomic>
#include <cstdint>
#include <string>

namespace orvek::internal {

struct Base_NoCopy
{
    Base_NoCopy() = default;
    Base_NoCopy(const Base_NoCopy&) = delete;
};

struct Base_NoAssignment
{
    Base_NoAssignment& operator=(const Base_NoAssignment&) = delete;
};

//! Root of the counted objects, which are held by boost::intrusive_ptr. Handles may be taken and dropped on any thread.
class ORVEK_CORE_EXPORT Base_HandledObject : public Base_HeapObject, Base_NoCopy, Base_NoAssignment
{
public:
    Base_HandledObject() = default;
    virtual ~Base_HandledObject() = default;

    //! Called when the last handle goes.
    virtual void Delete() const;

    //! How an error record points the user to this object, such as "#12 CIRCLE". Empty by default.
    virtual std::string Label() const;

    std::uint32_t ReferenceCount() const { return myCount.load(std::memory_order_relaxed); }

    friend void intrusive_ptr_add_ref(const Base_HandledObject* object) noexcept
    {
        object->myCount.fetch_add(1, std::memory_order_relaxed);
    }

    friend void intrusive_ptr_release(const Base_HandledObject* object) noexcept
    {
        if (object->myCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
            object->Delete();
    }

private:
    mutable std::atomic<std::uint32_t> myCount = 0;
};

} // namespace orvek::internal
