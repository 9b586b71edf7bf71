#pragma once

#include <Base/Base_Allocator.hpp>
#include <P21Schema/P21Schema_BaseEntity.hpp>

#include <memory>

namespace orvek::internal {

//! The instances of one file to be written, with the numbers that they have in that file.
//!
//! The numbers are kept here and not in the entities, so any number of models may share entities, on any threads.
class ORVEK_CORE_EXPORT P21Base_ExportModel
{
public:
    P21Base_ExportModel();
    ~P21Base_ExportModel();

    //! Notes that the entity is going to be appended. False when it has been announced or appended before.
    bool Announce(const P21Schema_BaseEntity& entity);

    //! Gives the entity the next number and keeps it alive. It must not have been appended before.
    void Append(const P21Schema_BaseEntity& entity);

    //! The entity at position i has the number i + 1.
    const Base_Vector<boost::intrusive_ptr<const P21Schema_BaseEntity>>& Entities() const { return myEntities; }

    //! 0 for an entity that has not been appended.
    std::uint64_t NumberOf(const P21Schema_BaseEntity& entity) const;

private:
    struct Numbers;

    Base_Vector<boost::intrusive_ptr<const P21Schema_BaseEntity>> myEntities;
    std::unique_ptr<Numbers> myNumbers;
};

} // namespace orvek::internal
