#pragma once

#include <Base/Base_Reader_Private.hpp>
#include <STEP/STEP_ReaderParameters.hpp>

namespace orvek::internal {

class STEPBase_ExternalReferencesRepository;
class STEPBase_Model;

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

    //! All that the last successful read has left: paths, entities and their indexes. Null before the first one.
    const std::shared_ptr<const STEPBase_ExternalReferencesRepository>& Repository() const { return myRepository; }

private:
    std::shared_ptr<const STEPBase_Model> Parse(const Base_UTF16String& path, const std::shared_ptr<Base_RWInfo>& info);
    std::shared_ptr<const STEPBase_Model> ParseReferencedFile(const Base_UTF16String& path);

    STEP_ReaderParameters myParameters;
    std::shared_ptr<const STEPBase_ExternalReferencesRepository> myRepository;
};

} // namespace orvek::internal
