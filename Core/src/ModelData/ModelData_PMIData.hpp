#pragma once

#include <ModelData/ModelData_PMIGraphicalElement.hpp>
#include <ModelData/ModelData_PMISemanticElement.hpp>

namespace orvek {

//! What kind of annotation a ModelData_PMIData is.
enum class ModelData_PMIType
{
    Note = 0,
    Dimension = 1,
    Tolerance = 2,
    CoordinateSystem = 3,
    CenterLine = 4,
    ReferenceGeometry = 5,
    MeasurementPoint = 6,
    Datum = 7,
    FeatureControlFrame = 8,
    Weld = 9,
    SurfaceFinish = 10,
    Section = 11,
    Undefined = 1000,
    UserDefined = 1001
};

//! One piece of product manufacturing information: how it is drawn, what it means, or both.
//!
//! \code
//! ModelData_PMISemanticElement meaning;
//! meaning.AddComponent(ModelData_PMIDatumComponent("A"));
//! ModelData_PMIData data(ModelData_PMIType::Datum, "Datum A");
//! data.SetSemanticElement(meaning);
//! table.Add(data);
//! \endcode
class ORVEK_CORE_EXPORT ModelData_PMIData : public ModelData_BaseObject
{
public:
    ModelData_PMIData() = default;
    explicit ModelData_PMIData(ModelData_PMIType type, const Base_UTF16String& name = {});

    static constexpr int GetTypeId() { return 101; }

    //! Undefined unless one was given.
    ModelData_PMIType Type() const;

    //! True when there is neither a graphical nor a semantic element.
    bool IsEmpty() const { return GraphicalElement().IsNull() && SemanticElement().IsNull(); }

    //! Null when the PMI is not drawn.
    const ModelData_PMIGraphicalElement& GraphicalElement() const;
    void SetGraphicalElement(const ModelData_PMIGraphicalElement& element);

    //! Null when the PMI is only drawn.
    const ModelData_PMISemanticElement& SemanticElement() const;
    void SetSemanticElement(const ModelData_PMISemanticElement& element);
};

} // namespace orvek
