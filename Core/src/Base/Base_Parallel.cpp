#include <Base/Base_Parallel.hpp>

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <future>

namespace orvek::internal {
namespace {

using Body = std::function<void(std::size_t)>;

#ifdef ORVEK_THREAD_SANITIZED

//! The thread sanitizer cannot see how the TBB library orders its tasks, and would take every loop for a race.
void RunInParallel(std::size_t count, const Body& body)
{
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;)
            body(i);
    };
    auto other = std::async(std::launch::async, work);
    work();
    other.get();
}

#else

void RunInParallel(std::size_t count, const Body& body)
{
    tbb::this_task_arena::isolate([&] {
        // An isolated context: an exception in an enclosing loop must not cut this one short without notice.
        tbb::task_group_context context(tbb::task_group_context::isolated);
        tbb::parallel_for(std::size_t(0), count, body, tbb::auto_partitioner(), context);
    });
}

#endif

} // namespace

void Base_ParallelFor(bool parallel, std::size_t count, const Body& body)
{
    if (parallel && count > 1)
        return RunInParallel(count, body);
    for (std::size_t i = 0; i < count; ++i)
        body(i);
}

} // namespace orvek::internal
