/*
 * Records styles by item address and looks them up again; one mutex guards both the map and the
 * flag, so several threads can share a table.
 */
#include <STEPWG/STEPWG_ItemStyles.hpp>

namespace orvek::internal {

void STEPWG_ItemStyles::Insert(const Item& item, const Style& style)
{
    if (!style)
        return;

    const std::lock_guard lock(myMutex);
    // An address already in the map is left alone, which is how the first style stays.
    myStyles.try_emplace(item.get(), item, style);
    if (STEPSchema_As<STEPSchema_FaceBound>(item) || STEPSchema_As<STEPSchema_Edge>(item) ||
        STEPSchema_As<STEPSchema_Vertex>(item))
        myReachesBelowFaces = true;
}

STEPWG_ItemStyles::Style STEPWG_ItemStyles::Find(const STEPSchema_RepresentationItem& item) const
{
    const std::lock_guard lock(myMutex);
    const auto found = myStyles.find(&item);
    return found == myStyles.end() ? nullptr : found->second.second;
}

bool STEPWG_ItemStyles::IsEmpty() const
{
    const std::lock_guard lock(myMutex);
    return myStyles.empty();
}

bool STEPWG_ItemStyles::ReachesBelowFaces() const
{
    const std::lock_guard lock(myMutex);
    return myReachesBelowFaces;
}

} // namespace orvek::internal
