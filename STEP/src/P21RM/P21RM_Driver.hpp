#pragma once

#include <P21RM/P21RM_AttributeReader.hpp>

#include <typeinfo>

namespace orvek::internal {

//! What the drivers of a schema class T have in common, whatever its kind.
template <class T>
class P21RM_Driver : public P21RM_BaseDriver
{
public:
    P21Schema_EntityKind Kind() const final { return T::kKind; }
    boost::intrusive_ptr<P21Schema_BaseEntity> Create() const final { return T::kType.create(); }

protected:
    static T& Checked(P21Schema_BaseEntity& entity)
    {
        if (T* object = STEPSchema_As<T>(&entity))
            return *object;
        throw std::bad_cast();
    }
};

//! Reports a record, or a partial record of a complex instance, that has more or fewer parameters than its class has
//! attributes: the attributes after the gap or the surplus have been read from the wrong parameters.
void P21RM_CheckParameterCount(std::string_view parameters, std::size_t attributes, std::string_view keyword,
                               P21RM_ParserContext& context);

//! Not a lambda, so that all the subclasses of a class share one reader of its attributes.
struct P21RM_OwnAttributes
{
    P21RM_AttributeReader& reader;

    template <class Level>
    void operator()(Level& level) const
    {
        level.WithOwnAttributes(reader);
    }
};

//! Reads the records of T, or with `kIgnored` of a subtype of T that the schema does not hold and whose own
//! attributes, which come last in its records, mean nothing to the reader.
template <class T, std::size_t kIgnored = 0>
struct P21RM_EntityDriver : P21RM_Driver<T>
{
    bool Read(std::string_view& cursor, P21Schema_BaseEntity& entity, P21RM_ParserContext& context,
              bool withSupertypes) const override
    {
        const std::string_view parameters = cursor;
        P21RM_AttributeReader reader(cursor, context);
        T& object = this->Checked(entity);
        if (withSupertypes)
            STEPSchema_ForEachLevel(object, P21RM_OwnAttributes{reader});
        else
            object.WithOwnAttributes(reader);

        // Counting takes a second pass, so only where the reading gave a hint, or could not give one.
        if (kIgnored > 0 || reader.RanShort() || !cursor.empty() || parameters.starts_with(')'))
            P21RM_CheckParameterCount(parameters, AttributeCount(object, withSupertypes) + kIgnored, T::kKeyword,
                                      context);
        return true;
    }

private:
    static std::size_t AttributeCount(T& object, bool withSupertypes)
    {
        std::size_t count = 0;
        const auto countOne = [&count](auto&) { ++count; };
        if (withSupertypes)
            STEPSchema_ForEachAttribute(object, countOne);
        else
            STEPSchema_ForEachOwnAttribute(object, countOne);
        return count;
    }
};

template <class T>
struct P21RM_ValueEntityDriver : P21RM_Driver<T>
{
    bool Read(std::string_view& cursor, P21Schema_BaseEntity& entity, P21RM_ParserContext& context, bool) const override
    {
        return P21RM_AttributeReader(cursor, context).Read(this->Checked(entity).value);
    }
};

//! The long and short keywords of the partial records that the complex-instance class T holds itself.
template <class T>
const P21RM_ParserHelper::Names& P21RM_GetBaseEntities(T*)
{
    static const auto names = []<class... Levels>(STEPSchema_List<Levels...>) {
        return P21RM_ParserHelper::Names{std::string_view(Levels::kKeyword)...,
                                         std::string_view(Levels::kShortKeyword)...};
    }(STEPSchema_Lineage<T>());
    return names;
}

template <class T>
struct P21RM_CombinedEntityDriver : P21RM_Driver<T>
{
    bool Read(std::string_view& cursor, P21Schema_BaseEntity& entity, P21RM_ParserContext& context, bool) const override
    {
        T& object = this->Checked(entity);
        P21RM_ParserHelper::ParseCombined(cursor, entity, object, P21RM_GetBaseEntities(&object), context);
        return true;
    }
};

//! The one driver of a class.
template <class T>
inline const std::conditional_t<T::kKind == P21Schema_EntityKind::Entity, P21RM_EntityDriver<T>,
                                std::conditional_t<T::kKind == P21Schema_EntityKind::TypedValue,
                                                   P21RM_ValueEntityDriver<T>, P21RM_CombinedEntityDriver<T>>>
    P21RM_DriverOf{};

//! The driver of a subtype of T that adds `kIgnored` attributes of its own to those of T.
template <class T, std::size_t kIgnored>
inline const P21RM_EntityDriver<T, kIgnored> P21RM_SubtypeDriverOf{};

} // namespace orvek::internal
