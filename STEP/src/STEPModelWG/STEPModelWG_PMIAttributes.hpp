#pragma once

#include <ModelData/ModelData_PMISemanticElement.hpp>
#include <STEPModelWG/STEPModelWG_ProductContext.hpp>

#include <vector>

namespace orvek::internal::STEPModelWG {

//! Finds the attributes of one dimension, tolerance or datum by their kind.
class AttributeAnalyzer
{
public:
    explicit AttributeAnalyzer(const ModelData_PMISemanticElementComponent& component) : myComponent(component) {}

    //! Null when there is no attribute of class T.
    template <class T>
    T First() const
    {
        const std::vector<T> all = All<T>();
        return all.empty() ? T() : all.front();
    }

    template <class T>
    std::vector<T> All() const
    {
        std::vector<T> found;
        for (const ModelData_PMISemanticAttribute& attribute : myComponent.Attributes())
            if (attribute.TypeId() == T::GetTypeId())
                found.push_back(attribute.As<T>());
        return found;
    }

private:
    const ModelData_PMISemanticElementComponent myComponent;
};

//! Writes the values of one dimension or tolerance, which are all angles or all lengths, in their unit.
class MeasureUnits
{
public:
    MeasureUnits(const AttributeAnalyzer& attributes, bool areAngles, const STEPModelWG_ProductContext& product);

    //! Gives a measure one of the component's values, and the unit.
    void SetMeasure(STEPSchema_MeasureWithUnit& measure, double value) const;

    //! A LENGTH_MEASURE_WITH_UNIT or a PLANE_ANGLE_MEASURE_WITH_UNIT, without a value.
    boost::intrusive_ptr<STEPSchema_MeasureWithUnit> CreateEmptyMeasure() const;

    //! For a component whose values are lengths.
    boost::intrusive_ptr<STEPSchema_LengthMeasureWithUnit> CreateLength(double value) const;

private:
    const bool myAreAngles;
    boost::intrusive_ptr<STEPSchema_NamedUnit> myUnit;
    //! The size of myUnit in the unit that the values are given in.
    double myUnitSize = 1.0;
};

} // namespace orvek::internal::STEPModelWG
