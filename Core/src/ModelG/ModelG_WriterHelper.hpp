#pragma once

#include <ModelData/ModelData_Model.hpp>

namespace orvek::internal {

class ORVEK_CORE_EXPORT ModelG_WriterHelper
{
public:
    using PartList = std::vector<std::pair<ModelData_Part, Base_UTF16String>>;

    //! Appends each part that the filter lets through, once, in the model's order, with the path of its first
    //! occurrence: the names of the assemblies above it and its own, with "/" between them. A product without a name
    //! goes by that of its instance.
    static void AccumulateParts(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter,
                                PartList& parts);
};

} // namespace orvek::internal
