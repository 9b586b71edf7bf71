#pragma once

#include <Base/Base_Writer_Private.hpp>
#include <STEP/STEP_WriterParameters.hpp>

namespace orvek::internal {

class STEPModelWG_FileTree;
class STEPWG_ModelBuilder;

//! The work behind STEP_Writer. Transfer turns a model into one entity graph per file; WriteFile numbers and prints
//! them.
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
    template <class Target>
    bool WriteOneFile(const STEPWG_ModelBuilder& file, Target& target, const Base_ProgressStatus& status);

    STEP_WriterParameters myParameters;
    //! The result of the last transfer that succeeded.
    std::shared_ptr<STEPModelWG_FileTree> myFiles;
};

} // namespace orvek::internal
