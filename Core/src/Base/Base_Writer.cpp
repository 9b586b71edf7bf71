#include <Base/Base_Writer_Private.hpp>

#include <Base/Base_ProgressScope.hpp>
#include <ModelData/ModelData_SceneGraphElementFilter.hpp>

namespace orvek {

Base_Writer::Base_Writer(std::unique_ptr<internal::Base_Writer_Private> writer) : myPrivate(std::move(writer)) {}

Base_Writer::~Base_Writer() = default;

bool Base_Writer::Transfer(const ModelData_Model& model)
{
    return Transfer(model, ModelData_SceneGraphElementFilter());
}

bool Base_Writer::Transfer(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter)
{
    myPrivate->myInfo->Clear();
    myPrivate->myStatus.BeginStage(0.0, myPrivate->ProgressShare() / 100.0);
    return myPrivate->Transfer(model, filter);
}

template <class Target>
bool Base_Writer::Write(Target& target)
{
    myPrivate->myStatus.BeginStage(myPrivate->ProgressShare() / 100.0, 1.0);
    myPrivate->myInfo->ClearFailureReason();
    if (!myPrivate->WriteFile(target))
        return false;

    const Base_ProgressScope whatIsLeft(myPrivate->myStatus);
    return true;
}

bool Base_Writer::WriteFile(const Base_UTF16String& path)
{
    return Write(path);
}

bool Base_Writer::WriteFile(std::ostream& stream)
{
    return Write(stream);
}

const Base_RWInfo& Base_Writer::Info() const
{
    return *myPrivate->myInfo;
}

Base_WriterParameters Base_Writer::Parameters() const
{
    return myPrivate->Parameters();
}

Base_ProgressStatus& Base_Writer::ProgressStatus()
{
    return myPrivate->myStatus;
}

std::vector<int> Base_Writer::TypeIds() const
{
    return myPrivate->TypeIds();
}

} // namespace orvek
