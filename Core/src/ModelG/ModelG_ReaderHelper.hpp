#pragma once

#include <Base/Base_ProgressStatus.hpp>
#include <ModelData/ModelData_Model.hpp>

namespace orvek::internal {

struct Base_ReaderParametersImpl;

class ORVEK_CORE_EXPORT ModelG_ReaderHelper
{
public:
    //! The last step of a transfer. Unless the conversion is to be delayed, it feeds every provider of the model, the
    //! elements in parallel when that is allowed. What a cancellation leaves unfed is fed when it is asked for.
    static void FinalizeImport(const ModelData_Model& model, const Base_ReaderParametersImpl& parameters,
                               Base_ProgressStatus& status);
};

} // namespace orvek::internal
