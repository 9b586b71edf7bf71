#pragma once

#include <Base/Base_String.hpp>
#include <P21Schema/P21Schema_BaseEntity.hpp>

#include <boost/unordered/unordered_flat_map.hpp>

namespace orvek::internal {

class P21RM_ParserContext;

//! Makes and fills the entities of one class. Drivers have no state and serve all threads.
class P21RM_BaseDriver
{
public:
    virtual ~P21RM_BaseDriver() = default;

    virtual P21Schema_EntityKind Kind() const = 0;

    //! An empty entity.
    virtual boost::intrusive_ptr<P21Schema_BaseEntity> Create() const = 0;

    //! Reads the parameters, which the cursor views from after their "(", into an entity of this class or a subclass.
    //! Without supertypes they are the class's own attributes only, as in a partial record.
    //! False for a typed value that is better left out than taken as zero.
    virtual bool Read(std::string_view& cursor, P21Schema_BaseEntity& entity, P21RM_ParserContext& context,
                      bool withSupertypes) const = 0;
};

//! From keyword to driver. A class of complex instances is listed under this prefix and the keyword of its base.
using P21RM_DriverTable = boost::unordered_flat_map<std::string, const P21RM_BaseDriver*, OrvekHash, OrvekEqual>;
inline constexpr std::string_view P21RM_CombinedPrefix = "COMBINED_";

} // namespace orvek::internal
