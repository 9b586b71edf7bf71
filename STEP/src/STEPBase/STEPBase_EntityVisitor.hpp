#pragma once

#include <P21Base/P21Base_EntityVisitor.hpp>
#include <STEP/STEP_Export.hpp>
#include <STEPSchema/STEPSchema_ClassList.hpp>

namespace orvek::internal {

//! Is shown the entities of a graph by their Accept. Most visitors derive from STEPBase_VoidEntityVisitor.
//!
//! entity.Accept(visitor, withSupertypes) calls VisitEnter for the entity's own class. If that returns true, it goes on
//! to
//! - the supertypes, if asked to: the first with its own supertypes, the later ones without, each in the same manner;
//! - the entities and typed values that the class's own attributes hold, always with their supertypes;
//! - the parts of a complex instance, without their supertypes.
//! VisitLeave follows in any case.
//!
//! An entity is visited once for every path that leads to it, within the limits that P21Base_VisitGuard sets on cycles,
//! depth and repetition. Walks change nothing, so several may cross one graph at the same time.
class ORVEK_STEP_EXPORT STEPBase_EntityVisitor : public P21Base_EntityVisitor
{
public:
#define STEPSCHEMA_DECLARE_VISIT(Name)                                                                                 \
    virtual bool VisitEnter(const STEPSchema_##Name&) = 0;                                                             \
    virtual void VisitLeave(const STEPSchema_##Name&) = 0;
    STEPSCHEMA_CLASSES(STEPSCHEMA_DECLARE_VISIT)
#undef STEPSCHEMA_DECLARE_VISIT

    ~STEPBase_EntityVisitor() override;
};

//! A visitor that does nothing, and that descends everywhere or nowhere, except where a subclass overrides it.
template <bool Descends>
class ORVEK_STEP_EXPORT STEPBase_VoidEntityVisitor : public STEPBase_EntityVisitor
{
public:
#define STEPSCHEMA_DECLARE_VISIT(Name)                                                                                 \
    bool VisitEnter(const STEPSchema_##Name&) override;                                                                \
    void VisitLeave(const STEPSchema_##Name&) override;
    STEPSCHEMA_CLASSES(STEPSCHEMA_DECLARE_VISIT)
#undef STEPSCHEMA_DECLARE_VISIT
};

extern template class STEPBase_VoidEntityVisitor<false>;
extern template class STEPBase_VoidEntityVisitor<true>;

} // namespace orvek::internal
