#pragma once

#include <Base/Base_Reader_Private.hpp>
#include <STEP/STEP_ReaderParameters.hpp>

namespace orvek::internal {

//! The work behind STEP_Reader.
class STEP_Reader_Private : public Base_Reader_Private
{
public:
    STEP_Reader_Private();

    using Base_Reader_Private::ReadFile;
    bool ReadFile(const Base_UTF16String& path) override;
    bool Transfer(ModelData_Model& model) override;
    float ProgressShare() const override;
    std::vector<int> TypeIds() const override;

    STEP_ReaderParameters& Parameters() override { return myParameters; }

private:
    STEP_ReaderParameters myParameters;
};

} // namespace orvek::internal
