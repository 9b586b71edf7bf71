#pragma once

#include <Base/Base_Allocator.hpp>
#include <Base/Base_String.hpp>
#include <P21Schema/P21Schema_BaseEntity.hpp>
#include <P21Schema/P21Schema_CombinedEntity.hpp>
#include <P21Schema/P21Schema_ValueEntity.hpp>
#include <STEP/STEP_Export.hpp>
#include <STEPSchema/STEPSchema_ClassList.hpp>

#include <optional>

namespace orvek::internal {

class STEPBase_EntityVisitor;

//! A list of classes, as Boost.Mp11 understands it.
template <class... Classes>
struct STEPSchema_List
{
};

//! The root of the schema's classes.
//!
//! A class derives from its EXPRESS supertypes, virtually where two paths can lead to one, and holds the explicit
//! attributes that it introduces as public members under their EXPRESS names:
//!
//!     STRING                        Base_String (UTF-8)       LIST, SET    Base_Vector
//!     REAL, INTEGER, BOOLEAN        double, int, bool         OPTIONAL     std::optional
//!     LOGICAL, ENUMERATION          an enum class             SELECT       a P21Schema_BaseSelect
//!     an entity                     boost::intrusive_ptr
//!
//! Create() gives an entity with all of them empty or zero. Nothing is validated: in what was read from a file any
//! reference may be null, even inside a list or a set optional, and any list may have any length.
//!
//! To add a class, write its header, ending in one of the three macros below, and name it in
//! STEPSchema_ClassList.hpp. STEPSchema_Reflection.hpp tells how generic code uses what the macros declare.
class STEPSchema_BaseEntity : public P21Schema_BaseEntity
{
public:
    //! A class that redeclares the attributes of a supertype as derived, written "*", names that supertype here.
    using DerivedAttributesOf = void;

    //! Walks the graph from this entity; STEPBase_EntityVisitor gives the order.
    virtual void Accept(STEPBase_EntityVisitor& visitor, bool withSupertypes) const = 0;
    ORVEK_STEP_EXPORT void Accept(P21Base_EntityVisitor& visitor, bool withSupertypes) const final;

    //! The most derived class, for use in a switch.
    STEPSchema_ClassId ClassId() const { return static_cast<STEPSchema_ClassId>(Type().index); }

    //! The address of this entity as an object of the given class, or null. STEPSchema_As is the typed form.
    virtual const void* Subobject(STEPSchema_ClassId target) const = 0;
};

} // namespace orvek::internal

// clang-format off

//! Declares an entity class: its name without the prefix, its long and its short keyword, its direct supertypes and its
//! own attributes, both in EXPRESS order.
#define STEPSCHEMA_ENTITY(Name, keyword, shortKeyword, supertypes, attributes)                                         \
    STEPSCHEMA_CLASS(Name, Entity, keyword, shortKeyword, supertypes, attributes)

//! Declares a typed value, a class that derives from P21Schema_ValueEntity.
#define STEPSCHEMA_TYPED_VALUE(Name, keyword)                                                                          \
    STEPSCHEMA_CLASS(Name, TypedValue, keyword, keyword, (), (value))

//! Declares a class of complex instances, one that derives from P21Schema_CombinedEntity. The first supertype is the
//! main one.
#define STEPSCHEMA_COMPLEX_INSTANCE(Name, supertypes)                                                                  \
    STEPSCHEMA_CLASS(Name, ComplexInstance, STEPSCHEMA_FIRST_CLASS supertypes::kKeyword,                               \
                     STEPSCHEMA_FIRST_CLASS supertypes::kShortKeyword, supertypes, ())

// The members are defined out of line, for all classes at once, so that including the schema costs little.
#define STEPSCHEMA_CLASS(Name, kind, keyword, shortKeyword, supertypes, attributes)                                    \
    using Supertypes = STEPSchema_List<STEPSCHEMA_UP_TO_TWO_CLASSES supertypes>;                                       \
    static constexpr STEPSchema_ClassId kClassId = STEPSchema_ClassId::Name;                                           \
    static constexpr P21Schema_EntityKind kKind = P21Schema_EntityKind::kind;                                          \
    static constexpr const char* kKeyword = keyword;                                                                   \
    static constexpr const char* kShortKeyword = shortKeyword;                                                         \
    static const P21Schema_EntityType kType;                                                                           \
                                                                                                                       \
    STEPSchema_##Name();                                                                                               \
    ~STEPSchema_##Name() override;                                                                                     \
    static boost::intrusive_ptr<STEPSchema_##Name> Create();                                                           \
                                                                                                                       \
    using STEPSchema_BaseEntity::Accept;                                                                               \
    ORVEK_STEP_EXPORT void Accept(STEPBase_EntityVisitor& visitor, bool withSupertypes) const override;                \
    const P21Schema_EntityType& Type() const override;                                                                 \
    const void* Subobject(STEPSchema_ClassId target) const override;                                                   \
    void DropReferences() override;                                                                                    \
                                                                                                                       \
    template <class Function> void WithOwnAttributes(Function&& function) { function attributes; }                     \
    template <class Function> void WithOwnAttributes(Function&& function) const { function attributes; }

#define STEPSCHEMA_FIRST_CLASS(First, ...) STEPSchema_##First
#define STEPSCHEMA_ONE_OR_TWO_CLASSES(First, ...) STEPSchema_##First __VA_OPT__(, STEPSCHEMA_FIRST_CLASS(__VA_ARGS__))
#define STEPSCHEMA_UP_TO_TWO_CLASSES(...) __VA_OPT__(STEPSCHEMA_ONE_OR_TWO_CLASSES(__VA_ARGS__))

// clang-format on
