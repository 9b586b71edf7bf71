/*
 * A set of handles keeps an element entered again at top level from becoming a second root.
 */
#include <ModelG/ModelG_ModelBuilder.hpp>

namespace orvek::internal {

void ModelG_ModelBuilder::AddRoot(const ModelData_SceneGraphElement& element)
{
    if (myRoots.insert(element).second)
        myModel.AddRoot(element);
}

} // namespace orvek::internal
