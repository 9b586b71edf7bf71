#pragma once

#include <STEPSchema/STEPSchema.hpp>

#include <boost/unordered/unordered_flat_map.hpp>

#include <mutex>

namespace orvek::internal {

//! The style that each item of a part is to be written with. Safe from any thread.
class STEPWG_ItemStyles
{
public:
    using Item = boost::intrusive_ptr<STEPSchema_RepresentationItem>;
    using Style = boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment>;

    //! An item keeps its first style. A null style is ignored.
    void Insert(const Item& item, const Style& style);

    //! Null when the item has no style.
    Style Find(const STEPSchema_RepresentationItem& item) const;

    bool IsEmpty() const;

    //! Whether a bound, an edge or a vertex has a style.
    bool ReachesBelowFaces() const;

private:
    mutable std::mutex myMutex;
    // Holding the item keeps its address from going to another one when its parent fails.
    boost::unordered_flat_map<const STEPSchema_RepresentationItem*, std::pair<Item, Style>> myStyles;
    bool myReachesBelowFaces = false;
};

} // namespace orvek::internal
