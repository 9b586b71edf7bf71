#pragma once

#include <ModelData/ModelData_PropertyTable.hpp>
#include <STEPModelWG/STEPModelWG_ProductContext.hpp>

#include <unordered_map>

namespace orvek::internal {

//! Converts the properties of one product. The volume, the area, the centroid and the bounding box become geometric
//! validation properties, all others user-defined ones.
class STEPModelWG_PropertyTableConverter : private ModelData_PropertyTable::Visitor
{
public:
    //! The roots that the table adds to the product's file.
    static STEPModelWG_Entities Convert(const ModelData_PropertyTable& table,
                                        const STEPModelWG_ProductContext& product);

private:
    explicit STEPModelWG_PropertyTableConverter(const STEPModelWG_ProductContext& product) : myProduct(product) {}

    void operator()(const Base_UTF16String& name, const ModelData_Box& value) override;
    void operator()(const Base_UTF16String& name, const ModelData_Point& value) override;
    void operator()(const Base_UTF16String& name, const Base_UTF16String& value) override;
    void operator()(const Base_UTF16String& name, ModelData_PropertyTable::TimeType value) override;
    void operator()(const Base_UTF16String& name, double value) override;
    void operator()(const Base_UTF16String& name, float value) override;
    void operator()(const Base_UTF16String& name, std::int64_t value) override;
    void operator()(const Base_UTF16String& name, int value) override;

    //! False, with an export error, when one of the numbers is not finite: the property is then left out.
    bool IsWritable(const Base_UTF16String& name, std::span<const double> numbers) const;

    void AddValidationProperty(std::string_view name, STEPModelWG_Items items);
    void AddUserProperty(const Base_UTF16String& name, STEPModelWG_Items items);
    boost::intrusive_ptr<STEPSchema_GeneralProperty> GeneralProperty(const Base_String& name);
    boost::intrusive_ptr<STEPSchema_RepresentationItem> CreatePointItem(std::string_view name,
                                                                        const ModelData_Point& point) const;

    const STEPModelWG_ProductContext& myProduct;
    STEPModelWG_Entities myEntities;
    std::unordered_map<Base_String, boost::intrusive_ptr<STEPSchema_GeneralProperty>> myGeneralProperties;
};

} // namespace orvek::internal
