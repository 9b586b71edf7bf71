/*
 * Compares the first style of each added body with a reference style, taken from the main
 * representation or else from the first body. The result is kept in one running flag that never
 * rises again, so Color speaks only for the bodies added before it is called.
 */
#include <STEPModelG/STEPModelG_CommonStyle.hpp>

#include <STEPG/STEPG_Helper.hpp>

#include <algorithm>

namespace orvek::internal {

void STEPModelG_CommonStyle::Add(const STEPModelG_BodiesExtractor& bodies)
{
    Add(bodies.BRepBodies);
    Add(bodies.FacetedBodies);
    Add(bodies.TessellatedBodies);

    const auto isStyled = [this](const STEPModelG_Body& set) { return myModel.StyledItem(*set.item) != nullptr; };
    if (std::any_of(bodies.GeometricSets.begin(), bodies.GeometricSets.end(), isStyled))
        Add(bodies.GeometricSets);
}

std::optional<ModelData_Color> STEPModelG_CommonStyle::Color() const
{
    ModelData_Color color;
    if (myIsUniform && myStyle && STEPG_Helper::FindAndConvertColor(*myStyle, color))
        return color;
    return std::nullopt;
}

const STEPSchema_PresentationStyleAssignment*
STEPModelG_CommonStyle::FirstStyle(const STEPSchema_BaseEntity& item) const
{
    const auto* styledItem = myModel.StyledItem(item);
    return styledItem && !styledItem->styles.empty() ? styledItem->styles.front().get() : nullptr;
}

void STEPModelG_CommonStyle::Add(const STEPModelG_Bodies& bodies)
{
    for (const STEPModelG_Body& body : bodies) {
        const auto* style = FirstStyle(*body.item);
        if (!myStyle)
            myStyle = style;
        // An unstyled first body leaves `myStyle` null, and two nulls compare equal, hence the
        // separate test of `style`. Styles are compared by address.
        myIsUniform = myIsUniform && style && style == myStyle;
    }
}

} // namespace orvek::internal
