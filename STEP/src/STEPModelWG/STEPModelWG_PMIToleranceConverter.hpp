#pragma once

#include <STEPModelWG/STEPModelWG_PMIAttributes.hpp>
#include <STEPModelWG/STEPModelWG_PMISemanticContext.hpp>

#include <optional>

namespace orvek::internal {

//! Converts one geometric tolerance with its magnitude, modifiers and datum references.
class STEPModelWG_PMIToleranceConverter
{
public:
    STEPModelWG_PMIToleranceConverter(const ModelData_PMIGeometricToleranceComponent& component,
                                      STEPModelWG_PMISemanticContext& context)
        : myComponent(component), myAttributes(component), myUnits(myAttributes, false, context.product),
          myContext(context)
    {
    }

    //! A complex instance when the attributes need more than the tolerance's own class has; null for a tolerance of no
    //! type. The name and the toleranced aspect are left to the caller.
    boost::intrusive_ptr<STEPSchema_GeometricTolerance> ConvertToleranceAttributes() const;

private:
    using DatumSystem = Base_Vector<STEPSchema_DatumSystemOrReference>;
    using Modifiers = Base_Vector<STEPSchema_DatumReferenceModifier>;

    //! The contents of a compartment of a tolerance frame, or of one member of a common datum.
    struct Reference
    {
        STEPSchema_DatumOrCommonDatum base;
        Modifiers modifiers;
    };

    boost::intrusive_ptr<STEPSchema_GeometricTolerance>
    Combine(const boost::intrusive_ptr<STEPSchema_GeometricTolerance>& simple) const;
    void ConvertDisplacement(STEPModelWG_Entities& partials) const;
    void ConvertMaximumValue(STEPModelWG_Entities& partials) const;
    void ConvertToleranceModifiers(STEPModelWG_Entities& partials) const;
    DatumSystem ConvertDatumSystem() const;
    std::optional<Reference> ConvertDatumReference(const ModelData_PMISemanticAttribute& attribute, int depth) const;
    std::optional<Reference> ConvertCompartmentBase(const ModelData_PMIDatumRefCompartmentAttribute& compartment,
                                                    int depth) const;
    void AddModifier(const ModelData_PMISemanticAttribute& attribute, Modifiers& modifiers) const;
    template <class T>
    boost::intrusive_ptr<T> CreateReference(const Reference& reference) const;

    const ModelData_PMIGeometricToleranceComponent myComponent;
    const STEPModelWG::AttributeAnalyzer myAttributes;
    const STEPModelWG::MeasureUnits myUnits;
    STEPModelWG_PMISemanticContext& myContext;
};

} // namespace orvek::internal
