#include <STEP/STEP_Reader_Private.hpp>

#include <STEPBase/STEPBase_Helper.hpp>

namespace orvek::internal {

STEP_Reader_Private::STEP_Reader_Private()
{
    STEPBase_Helper::InitStatic();
}

bool STEP_Reader_Private::ReadFile(const Base_UTF16String& path)
{
    return myInfo->Fail("Cannot read " + path);
}

bool STEP_Reader_Private::Transfer(ModelData_Model&)
{
    return myInfo->Fail("No file has been read");
}

float STEP_Reader_Private::ProgressShare() const
{
    return myParameters.DelayedConversion() ? 90.0f : 20.0f;
}

std::vector<int> STEP_Reader_Private::TypeIds() const
{
    return STEPBase_Helper::TypeIds();
}

} // namespace orvek::internal
