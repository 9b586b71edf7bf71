#pragma once

#include <ModelData/ModelData_SceneGraphElement.hpp>

namespace orvek {

//! Chooses the elements that a walk or a writer takes. This one takes all; derive from it to leave some out.
//! With an element go everything that is reached only through it and the instances that refer to it.
class ModelData_SceneGraphElementFilter
{
public:
    virtual ~ModelData_SceneGraphElementFilter() = default;

    //! True to take the element. It may be asked more than once, and must give the same answer.
    virtual bool operator()(const ModelData_SceneGraphElement& /*element*/) const { return true; }
};

} // namespace orvek
