#pragma once

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>

#include <atomic>
#include <utility>

namespace orvek::internal {

//! Converted geometry that several shapes may want.
//!
//! Later processing changes an edge's curve or a face's surface in place, and p-curves are told apart by the
//! identity of their surface, so no two shapes may hold the same object.
template <typename Geometry>
class BaseGGeom_UseCounter : public Standard_Transient
{
public:
    explicit BaseGGeom_UseCounter(opencascade::handle<Geometry> geometry) : myGeometry(std::move(geometry)) {}

    //! The geometry itself, for reading.
    const opencascade::handle<Geometry>& Get() const { return myGeometry; }

    //! Geometry for a shape to own: the object itself for the first caller, a copy for every later one. Thread-safe.
    opencascade::handle<Geometry> Take() const
    {
        if (myUses.fetch_add(1, std::memory_order_relaxed) == 0)
            return myGeometry;
        return opencascade::handle<Geometry>::DownCast(myGeometry->Copy());
    }

private:
    opencascade::handle<Geometry> myGeometry;
    mutable std::atomic<unsigned> myUses{0};
};

} // namespace orvek::internal
