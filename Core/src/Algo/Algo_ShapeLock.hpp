#pragma once

#include <Base/Base_Parallel.hpp>

#include <TopoDS_Shape.hxx>

#include <mutex>

namespace orvek::internal {

//! Keeps other threads from changing a shared sub-shape, through whichever oriented copy, for the span of a scope.
//! Different shapes may share a mutex: hold one lock at a time, and briefly.
class Algo_ShapeLock
{
public:
    explicit Algo_ShapeLock(const TopoDS_Shape& shape) : myGuard(MutexOf(shape)) {}

private:
    static Base_SpinMutex& MutexOf(const TopoDS_Shape& shape);

    std::lock_guard<Base_SpinMutex> myGuard;
};

} // namespace orvek::internal
