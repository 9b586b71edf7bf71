/*
 * Labels entities and frees them with bounded recursion: past a fixed nesting depth, Delete links
 * entities into a per-thread list that the outermost call empties.
 */
#include <P21Schema/P21Schema_BaseEntity.hpp>

#include <utility>

namespace orvek::internal {

namespace {

constexpr int kMaxNestedDeletions = 32;

struct Deletions
{
    int depth = 0;
    const P21Schema_BaseEntity* postponed = nullptr;
};

thread_local Deletions threadDeletions;

} // namespace

std::string P21Schema_BaseEntity::Label() const
{
    const std::string keyword(Type().keyword);
    return myInstanceNumber == 0 ? keyword : '#' + std::to_string(myInstanceNumber) + ' ' + keyword;
}

void P21Schema_BaseEntity::Delete() const
{
    Deletions& deletions = threadDeletions;
    if (deletions.depth == kMaxNestedDeletions) {
        // The link overwrites the instance number, which shares its storage.
        myNextToDelete = std::exchange(deletions.postponed, this);
        return;
    }

    const bool isOutermost = deletions.depth++ == 0;
    delete this;
    while (isOutermost && deletions.postponed) {
        const P21Schema_BaseEntity* entity = deletions.postponed;
        // Unlinked before the delete, whose destructors may postpone more entities onto this list.
        deletions.postponed = entity->myNextToDelete;
        delete entity;
    }
    --deletions.depth;
}

} // namespace orvek::internal
