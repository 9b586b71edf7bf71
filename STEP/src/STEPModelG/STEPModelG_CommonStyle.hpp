#pragma once

#include <ModelData/ModelData_Color.hpp>
#include <STEPModelG/STEPModelG_BodiesExtractor.hpp>

#include <optional>

namespace orvek::internal {

//! Finds out whether all the bodies of a product have one style, so that the product can carry their colour.
class STEPModelG_CommonStyle
{
public:
    //! A style of the product's main representation is the one that the bodies must have.
    STEPModelG_CommonStyle(const STEPModelG_StructuredModel& model, const STEPSchema_Representation& main)
        : myModel(model), myStyle(FirstStyle(main))
    {
    }

    //! Takes in the bodies of one shape. Its geometric sets count only if one of them is styled.
    void Add(const STEPModelG_BodiesExtractor& bodies);

    //! None when the styles differ, when a body has none, or when the style has no colour.
    std::optional<ModelData_Color> Color() const;

private:
    const STEPSchema_PresentationStyleAssignment* FirstStyle(const STEPSchema_BaseEntity& item) const;
    void Add(const STEPModelG_Bodies& bodies);

    const STEPModelG_StructuredModel& myModel;
    const STEPSchema_PresentationStyleAssignment* myStyle;
    bool myIsUniform = true;
};

} // namespace orvek::internal
