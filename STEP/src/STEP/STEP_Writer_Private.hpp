#pragma once

#include <Base/Base_Writer_Private.hpp>
#include <STEP/STEP_WriterParameters.hpp>

namespace orvek::internal {

//! The work behind STEP_Writer.
class STEP_Writer_Private : public Base_Writer_Private
{
public:
    STEP_Writer_Private();

    bool Transfer(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter) override;
    bool WriteFile(std::ostream& stream) override;
    bool WriteFile(const Base_UTF16String& path) override;
    float ProgressShare() const override { return 70.0f; }
    std::vector<int> TypeIds() const override;

    STEP_WriterParameters& Parameters() override { return myParameters; }

private:
    STEP_WriterParameters myParameters;
};

} // namespace orvek::internal
