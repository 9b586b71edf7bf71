#pragma once

#include <ModelData/ModelData_Appearance.hpp>

#include <map>
#include <mutex>

namespace orvek::internal {

//! One shared appearance per colour. Safe from any thread.
class ORVEK_CORE_EXPORT ModelData_AppearanceRepository
{
public:
    ModelData_Appearance Insert(const ModelData_Color& color);

    //! The shared appearance of the same colour; null for a null one.
    ModelData_Appearance Insert(const ModelData_Appearance& appearance);

private:
    std::map<ModelData_Color, ModelData_Appearance> myAppearances;
    std::mutex myMutex;
};

} // namespace orvek::internal
