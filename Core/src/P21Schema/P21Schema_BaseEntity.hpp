#pragma once

#include <Base/Base_Export.hpp>
#include <Base/Base_HandledObject.hpp>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace orvek::internal {

class P21Base_EntityVisitor;
class P21Schema_BaseEntity;

//! The three forms that an object takes in Part 21 text.
enum class P21Schema_EntityKind : std::uint8_t
{
    Entity,         //!< #1=KEYWORD(attributes);
    TypedValue,     //!< KEYWORD(value) inside the record of another instance; it has no instance number.
    ComplexInstance //!< #1=(FIRST(attributes)SECOND(attributes));
};

//! What is known about a class of entities at run time. There is one constant object per class.
struct P21Schema_EntityType
{
    //! The position of the class in its schema, counted from 0; suited to index tables.
    std::uint16_t index;
    P21Schema_EntityKind kind;
    //! A class of complex instances has the keywords of its main supertype.
    std::string_view keyword;
    //! The same as the keyword where the schema has no short form.
    std::string_view shortKeyword;
    //! The supertype whose attributes this class redeclares as derived, so that they are written "*"; mostly null.
    const P21Schema_EntityType* derivedAttributesOf;
    //! Makes an empty entity of the class.
    boost::intrusive_ptr<P21Schema_BaseEntity> (*create)();
};

//! The root of every object of a Part 21 data section, whatever the schema.
//!
//! Entities are held by boost::intrusive_ptr and own a reference to each entity that their attributes name. Handles may
//! be copied and dropped on any thread; nothing else is synchronised.
class ORVEK_CORE_EXPORT P21Schema_BaseEntity : public Base_HandledObject
{
public:
    //! The most derived class.
    virtual const P21Schema_EntityType& Type() const = 0;

    //! Shows the visitor this entity, its supertypes if asked, and then everything that it refers to.
    //! The visitor must be one of the entity's own schema.
    virtual void Accept(P21Base_EntityVisitor& visitor, bool withSupertypes) const = 0;

    //! Lets go of every entity, typed value and partial entity that this one holds.
    //! Files may contain cycles, which counting cannot free; the owner of a graph calls this on all its entities.
    virtual void DropReferences() = 0;

    //! The N of the "#N" under which the entity was read, or 0. Writing numbers entities without touching it.
    std::uint64_t InstanceNumber() const { return myInstanceNumber; }
    void SetInstanceNumber(std::uint64_t number) { myInstanceNumber = number; }

    //! "#12 CIRCLE", or the keyword alone for an entity without an instance number.
    std::string Label() const override;

    //! Frees chains of any length with a bounded stack.
    void Delete() const override;

private:
    union
    {
        std::uint64_t myInstanceNumber = 0;
        //! Links the entities whose deletion is put off, so that releasing never allocates.
        mutable const P21Schema_BaseEntity* myNextToDelete;
    };
};

} // namespace orvek::internal
