#include <STEP/STEP_Writer_Private.hpp>

#include <STEPBase/STEPBase_Helper.hpp>

namespace orvek::internal {

STEP_Writer_Private::STEP_Writer_Private()
{
    STEPBase_Helper::InitStatic();
}

bool STEP_Writer_Private::Transfer(const ModelData_Model&, const ModelData_SceneGraphElementFilter&)
{
    return myInfo->Fail("Cannot convert the model");
}

bool STEP_Writer_Private::WriteFile(std::ostream&)
{
    return myInfo->Fail("No model has been transferred");
}

bool STEP_Writer_Private::WriteFile(const Base_UTF16String&)
{
    return myInfo->Fail("No model has been transferred");
}

std::vector<int> STEP_Writer_Private::TypeIds() const
{
    return STEPBase_Helper::TypeIds();
}

} // namespace orvek::internal
