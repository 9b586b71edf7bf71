#pragma once

#include <ModelData/ModelData_BaseObject.hpp>
#include <ModelData/ModelData_Box.hpp>

#include <cstdint>
#include <variant>
#include <vector>

namespace orvek {

//! Named values of an element, in the order in which they were added. A name may occur more than once.
//!
//! \code
//! ModelData_PropertyTable table;
//! table.Add("Material", "Steel");
//! table.Add(ModelData_PropertyTable::VolumePropertyName(), 6000.0);
//! part.AddProperties(table);
//! \endcode
class ORVEK_CORE_EXPORT ModelData_PropertyTable : public ModelData_BaseObject
{
public:
    //! A point in time: seconds since the start of 1970, UTC.
    struct TimeType
    {
        std::int64_t seconds = 0;

        bool operator==(const TimeType&) const = default;
    };

    using ValueType =
        std::variant<int, std::int64_t, float, double, TimeType, Base_UTF16String, ModelData_Point, ModelData_Box>;

    struct Entry
    {
        Base_UTF16String name;
        ValueType value;
    };

    //! Receives each entry through the overload for its type.
    class Visitor
    {
    public:
        virtual ~Visitor() = default;
        virtual void operator()(const Base_UTF16String& name, const ModelData_Box& value) = 0;
        virtual void operator()(const Base_UTF16String& name, const ModelData_Point& value) = 0;
        virtual void operator()(const Base_UTF16String& name, const Base_UTF16String& value) = 0;
        virtual void operator()(const Base_UTF16String& name, TimeType value) = 0;
        virtual void operator()(const Base_UTF16String& name, double value) = 0;
        virtual void operator()(const Base_UTF16String& name, float value) = 0;
        virtual void operator()(const Base_UTF16String& name, std::int64_t value) = 0;
        virtual void operator()(const Base_UTF16String& name, int value) = 0;
    };

    //! Adds entries when the table is first read. It is fed once, on the reading thread, and then released.
    class Provider
    {
    public:
        virtual ~Provider() = default;
        virtual void Feed(ModelData_PropertyTable& table) const = 0;
    };

    static constexpr int GetTypeId() { return 6; }

    //! The validation properties: what the author's system measured, in millimetres. The volume and the area are
    //! doubles, the centroid is a point and the bounding box a box.
    static const Base_UTF16String& VolumePropertyName();
    static const Base_UTF16String& SurfaceAreaPropertyName();
    static const Base_UTF16String& CentroidPropertyName();
    static const Base_UTF16String& BoundingBoxPropertyName();

    //! The path of the file that holds the element, as a text.
    static const Base_UTF16String& ExternalFilenamePropertyName();

    void Add(const Base_UTF16String& name, ValueType value);
    void AddProvider(std::shared_ptr<Provider> provider);

    const std::vector<Entry>& Entries() const;

    //! The value of the first entry of that name, or null.
    const ValueType* Find(const Base_UTF16String& name) const;

    void Accept(Visitor& visitor) const;
};

} // namespace orvek
