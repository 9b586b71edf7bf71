#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! The entities of one parsed file. They may refer to each other in cycles, so the model empties all their references
//! when it goes: whoever still needs them must keep the model.
class STEPBase_Model
{
public:
    using EntityList = Base_Vector<boost::intrusive_ptr<STEPSchema_BaseEntity>>;

    STEPBase_Model() = default;
    STEPBase_Model(const STEPBase_Model&) = delete;
    STEPBase_Model& operator=(const STEPBase_Model&) = delete;

    ~STEPBase_Model()
    {
        for (const auto& entity : myEntities)
            entity->DropReferences();
    }

    //! By ascending instance number.
    const EntityList& Entities() const { return myEntities; }
    EntityList& Entities() { return myEntities; }

private:
    EntityList myEntities;
};

} // namespace orvek::internal
