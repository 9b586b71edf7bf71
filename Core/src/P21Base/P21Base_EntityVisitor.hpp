#pragma once

#include <Base/Base_Export.hpp>

#include <cstddef>
#include <memory>

namespace orvek::internal {

class P21Schema_BaseEntity;

//! The root of the visitors of every Part 21 schema; a schema adds one VisitEnter and one VisitLeave per class.
//! A visitor belongs to one thread. P21Base_VisitGuard tells what keeps its walks finite.
class ORVEK_CORE_EXPORT P21Base_EntityVisitor
{
public:
    P21Base_EntityVisitor();
    //! A copy takes no part in the walk of the original.
    P21Base_EntityVisitor(const P21Base_EntityVisitor&);
    P21Base_EntityVisitor& operator=(const P21Base_EntityVisitor&) = delete;
    virtual ~P21Base_EntityVisitor();

private:
    friend class P21Base_VisitGuard;
    struct SeenEntities;

    bool BeginVisit(const P21Schema_BaseEntity& entity);
    void EndVisit();

    std::size_t myOpenVisits = 0;
    std::size_t myVisitsInWalk = 0;
    std::unique_ptr<SeenEntities> mySeen;
};

//! Decides whether Accept may visit an entity, and marks it as being visited for as long as the guard lives.
//!
//! References come from files, so a graph can have any shape. An entity is passed over, without any call to the
//! visitor, when
//! - the visitor is already inside it, or several nested visitors of this thread are (a cycle);
//! - the visits of this thread are nested deeper than any real model needs (a long chain);
//! - it has been visited before, in a long walk that consists almost wholly of such repeats (shared references, whose
//!   paths multiply at each level).
class ORVEK_CORE_EXPORT P21Base_VisitGuard
{
public:
    P21Base_VisitGuard(P21Base_EntityVisitor& visitor, const P21Schema_BaseEntity& entity);
    P21Base_VisitGuard(const P21Base_VisitGuard&) = delete;
    P21Base_VisitGuard& operator=(const P21Base_VisitGuard&) = delete;
    ~P21Base_VisitGuard();

    bool IsAdmitted() const { return myIsAdmitted; }

private:
    bool IsCyclicOrTooDeep() const;

    P21Base_EntityVisitor& myVisitor;
    const P21Schema_BaseEntity& myEntity;
    const P21Base_VisitGuard* myOuter;
    bool myIsAdmitted;
};

} // namespace orvek::internal
