#pragma once

#include <STEPWG/STEPWG_ItemStyles.hpp>

namespace orvek::internal {

//! Makes the styled items of one part. The styled item of an item that lies within another styled one overrides it.
//!
//!     STEPWG_StyledItemsCreator creator(context.ItemStyles);
//!     creator.Visit(*representation);
//!     presentation->items = creator.Results();
class STEPWG_StyledItemsCreator
{
public:
    using StyledItem = boost::intrusive_ptr<STEPSchema_StyledItem>;

    //! The styles must be complete, and outlive the creator.
    explicit STEPWG_StyledItemsCreator(const STEPWG_ItemStyles& styles);

    //! Walks the topology of the representation's items. An item that was styled before is not styled again.
    void Visit(const STEPSchema_Representation& representation);

    //! The styled items, in the order in which they were made.
    const Base_Vector<boost::intrusive_ptr<STEPSchema_RepresentationItem>>& Results() const { return myResults; }

private:
    void VisitItem(STEPSchema_RepresentationItem* item, const StyledItem& enclosing);
    void VisitChildren(STEPSchema_RepresentationItem* item, const StyledItem& enclosing);

    template <class List>
    void VisitAll(const List& items, const StyledItem& enclosing);

    //! The styled item that holds for whatever lies within `item`.
    StyledItem Style(STEPSchema_RepresentationItem* item, const STEPWG_ItemStyles::Style& style,
                     const StyledItem& enclosing);

    const STEPWG_ItemStyles& myStyles;
    const bool myEntersFaces;
    boost::unordered_flat_map<const STEPSchema_RepresentationItem*, StyledItem> myStyledItems;
    Base_Vector<boost::intrusive_ptr<STEPSchema_RepresentationItem>> myResults;
};

} // namespace orvek::internal
