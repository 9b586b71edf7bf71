/*
 * Numbers entities in the order in which they are appended, using a map from an entity's address
 * to its number. Announcing enters a 0 there, which Append later replaces.
 */
#include <P21Base/P21Base_ExportModel.hpp>

#include <boost/unordered/unordered_flat_map.hpp>

namespace orvek::internal {

using EntityKey = const P21Schema_BaseEntity*;

struct P21Base_ExportModel::Numbers
    : boost::unordered_flat_map<EntityKey, std::uint64_t, boost::hash<EntityKey>, std::equal_to<EntityKey>,
                                Base_Allocator<std::pair<const EntityKey, std::uint64_t>>>
{
};

P21Base_ExportModel::P21Base_ExportModel() : myNumbers(std::make_unique<Numbers>()) {}

P21Base_ExportModel::~P21Base_ExportModel() = default;

bool P21Base_ExportModel::Announce(const P21Schema_BaseEntity& entity)
{
    return myNumbers->try_emplace(&entity, 0).second;
}

void P21Base_ExportModel::Append(const P21Schema_BaseEntity& entity)
{
    // Added first, so that the new size is the number: the first entity gets 1, and 0 stays free
    // for "not appended".
    myEntities.emplace_back(&entity);
    (*myNumbers)[&entity] = myEntities.size();
}

std::uint64_t P21Base_ExportModel::NumberOf(const P21Schema_BaseEntity& entity) const
{
    const auto found = myNumbers->find(&entity);
    return found == myNumbers->end() ? 0 : found->second;
}

} // namespace orvek::internal
