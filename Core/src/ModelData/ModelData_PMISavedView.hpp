#pragma once

#include <ModelData/ModelData_Direction.hpp>
#include <ModelData/ModelData_PMIGraphicalElement.hpp>

namespace orvek {

//! Where a saved view is seen from. Files may put the target at the location, or the up direction on the line of sight.
class ORVEK_CORE_EXPORT ModelData_PMICamera : public ModelData_BaseObject
{
public:
    ModelData_PMICamera() = default;
    ModelData_PMICamera(const ModelData_Point& location, const ModelData_Point& target, const ModelData_Direction& up);

    static constexpr int GetTypeId() { return 102; }

    const ModelData_Point& Location() const;
    const ModelData_Point& TargetPoint() const;
    const ModelData_Direction& UpDirection() const;
};

//! A named camera position and the PMI that is shown there. The graphical elements are those of the table's PMI data.
class ORVEK_CORE_EXPORT ModelData_PMISavedView : public ModelData_BaseObject
{
public:
    struct ORVEK_CORE_EXPORT GraphicalElementIterator : ModelData_Iterator<ModelData_PMIGraphicalElement>
    {
        explicit GraphicalElementIterator(const ModelData_PMISavedView& view);
    };

    ModelData_PMISavedView() = default;
    explicit ModelData_PMISavedView(const ModelData_PMICamera& camera, const Base_UTF16String& name = {});

    static constexpr int GetTypeId() { return 103; }

    //! May be null.
    const ModelData_PMICamera& Camera() const;

    void AddGraphicalElement(const ModelData_PMIGraphicalElement& element);
    std::size_t NumberOfGraphicalElements() const;
};

} // namespace orvek
