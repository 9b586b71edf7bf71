#include <Base/Base_Parallel.hpp>

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

namespace orvek::internal {

void Base_ParallelFor(bool parallel, std::size_t count, const std::function<void(std::size_t)>& body)
{
    if (!parallel || count < 2) {
        for (std::size_t i = 0; i < count; ++i)
            body(i);
        return;
    }

    tbb::this_task_arena::isolate([&] {
        // An isolated context: an exception in an enclosing loop must not cut this one short without notice.
        tbb::task_group_context context(tbb::task_group_context::isolated);
        tbb::parallel_for(std::size_t(0), count, body, tbb::auto_partitioner(), context);
    });
}

} // namespace orvek::internal
