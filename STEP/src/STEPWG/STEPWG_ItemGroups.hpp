#pragma once

#include <ModelData/ModelData_BaseObject.hpp>
#include <STEPSchema/STEPSchema.hpp>

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace orvek::internal {

//! The items that a part's bodies give to each layer, or to each piece of PMI. Bodies may append from different
//! threads; the groups come out as if they had been converted one after another.
template <class Key>
class STEPWG_ItemGroups
{
public:
    using Item = boost::intrusive_ptr<STEPSchema_RepresentationItem>;

    struct Group
    {
        Key key;
        Base_Vector<Item> items;
    };

    void Append(const Key& key, const Item& item, std::size_t bodyIndex)
    {
        const std::lock_guard lock(myMutex);
        myRecords.push_back({key, item, bodyIndex});
    }

    //! One group per key, in the order of first use.
    std::vector<Group> Groups() const
    {
        std::unique_lock lock(myMutex);
        std::vector<Record> records = myRecords;
        lock.unlock();
        std::stable_sort(records.begin(), records.end(),
                         [](const Record& a, const Record& b) { return a.bodyIndex < b.bodyIndex; });

        std::vector<Group> groups;
        std::unordered_map<Key, std::size_t, Base_HandleHash> positions;
        for (Record& record : records) {
            const auto [position, isNew] = positions.try_emplace(record.key, groups.size());
            if (isNew)
                groups.push_back({record.key, {}});
            groups[position->second].items.push_back(std::move(record.item));
        }
        return groups;
    }

private:
    struct Record
    {
        Key key;
        Item item;
        std::size_t bodyIndex;
    };

    mutable std::mutex myMutex;
    std::vector<Record> myRecords;
};

} // namespace orvek::internal
