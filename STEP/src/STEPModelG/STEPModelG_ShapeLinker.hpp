#pragma once

#include <STEPModelG/STEPModelG_StructuredModel.hpp>

namespace orvek::internal {

//! Works out which representations make up the shape of each product, and which products their mapped items place.
class STEPModelG_ShapeLinker
{
public:
    using Product = boost::intrusive_ptr<STEPSchema_BaseEntity>;
    using Representation = boost::intrusive_ptr<STEPSchema_Representation>;

    explicit STEPModelG_ShapeLinker(STEPModelG_StructuredModel& model) : myModel(model) {}

    //! Gives a product one more shape.
    void AddShape(const Product& product, const Representation& representation);

    //! Notes that two representations describe the same thing.
    void AddRelationship(const Representation& first, const Representation& second);

    //! Completes the model's shapes and mapped items. Call it once, after everything was added.
    void Link(const STEPModelG_Entities<STEPSchema_ProductDefinition>& products);

    //! The product that a representation belongs to, or null.
    const Product& Owner(const STEPSchema_Representation& representation) const
    {
        return STEPModelG_StructuredModel::Find(myShapeRepresentationOwners, representation);
    }

private:
    struct Relationship
    {
        Representation first;
        Representation second;
        bool isUsed = false;
    };

    //! The relationships of one representation. Each is looked at once from either side, which keeps linking linear.
    struct Links
    {
        Base_Vector<std::size_t> relationships;
        std::size_t next = 0;
    };

    void CollectShapes(const STEPSchema_BaseEntity& product);
    void CollectRelated(const STEPSchema_BaseEntity& product, STEPModelG_ProductShapeRepresentation& shape);
    Relationship* NextRelationship(const STEPSchema_Representation& representation);
    void LinkMappedItems(const STEPSchema_BaseEntity& product);
    Product PlacedProduct(const STEPSchema_BaseEntity& parent, const Representation& mapped);

    STEPModelG_StructuredModel& myModel;
    Base_Vector<Relationship> myRepresentationRelationships;
    STEPModelG_EntityMap<Links> myLinks;
    STEPModelG_EntityMap<Product> myShapeRepresentationOwners;
    //! Main representation -> its completed shape, for the other products that are assigned the same representation.
    STEPModelG_EntityMap<STEPModelG_ProductShapeRepresentation> myCollected;
    //! The mapped representations that are products of their own.
    STEPModelG_Entities<STEPSchema_Representation> myOwnerless;
};

} // namespace orvek::internal
