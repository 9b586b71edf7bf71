#pragma once

#include <Base/Base_Export.hpp>

#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <utility>
#include <vector>

//! The heap that the core and its plug-ins share, so that either may free what the other made.
//! Gives null when there is no memory.
extern "C" ORVEK_CORE_EXPORT void* orvek_malloc(std::size_t size) noexcept;
extern "C" ORVEK_CORE_EXPORT void orvek_free(void* memory) noexcept;

namespace orvek {

//! Base of the classes whose objects live on the shared heap.
struct Base_HeapObject
{
    static void* operator new(std::size_t size)
    {
        if (void* memory = orvek_malloc(size))
            return memory;
        throw std::bad_alloc();
    }
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return orvek_malloc(size); }
    static void operator delete(void* memory) noexcept { orvek_free(memory); }
    static void operator delete(void* memory, const std::nothrow_t&) noexcept { orvek_free(memory); }
};

//! A standard allocator over the shared heap.
template <class T>
struct Base_Allocator
{
    using value_type = T;

    Base_Allocator() = default;
    template <class U>
    constexpr Base_Allocator(const Base_Allocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(Base_HeapObject::operator new(count * sizeof(T)));
    }
    void deallocate(T* memory, std::size_t) noexcept { orvek_free(memory); }

    template <class U>
    bool operator==(const Base_Allocator<U>&) const noexcept
    {
        return true;
    }
};

template <class T>
using Base_Vector = std::vector<T, Base_Allocator<T>>;

template <class T, class... Arguments>
std::shared_ptr<T> Base_MakeShared(Arguments&&... arguments)
{
    return std::allocate_shared<T>(Base_Allocator<T>(), std::forward<Arguments>(arguments)...);
}

} // namespace orvek
