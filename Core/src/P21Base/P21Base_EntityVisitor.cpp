#include <P21Base/P21Base_EntityVisitor.hpp>

#include <boost/unordered/unordered_flat_set.hpp>

namespace orvek::internal {

namespace {

constexpr int kMaxDepth = 256;

//! A visitor may hand the entity that it stands on to a helper, and that one to another, but a cycle does so for ever.
constexpr int kMaxVisitorsInsideOneEntity = 4;

//! Walks up to this length, which is nearly all of them, keep no record of what they have seen.
constexpr std::size_t kUnwatchedVisits = 1 << 16;

//! Walking a whole B-rep reaches its vertices about six times each, so this leaves real graphs a wide margin.
constexpr std::size_t kMaxVisitsPerEntity = 64;

thread_local const P21Base_VisitGuard* innermostGuard = nullptr;

} // namespace

struct P21Base_EntityVisitor::SeenEntities : boost::unordered_flat_set<const P21Schema_BaseEntity*>
{
};

P21Base_EntityVisitor::P21Base_EntityVisitor() = default;

P21Base_EntityVisitor::P21Base_EntityVisitor(const P21Base_EntityVisitor&) : P21Base_EntityVisitor() {}

P21Base_EntityVisitor::~P21Base_EntityVisitor() = default;

bool P21Base_EntityVisitor::BeginVisit(const P21Schema_BaseEntity& entity)
{
    if (myVisitsInWalk >= kUnwatchedVisits) {
        if (!mySeen)
            mySeen = std::make_unique<SeenEntities>();
        const bool isRepeat = !mySeen->insert(&entity).second;
        if (isRepeat && myVisitsInWalk >= kUnwatchedVisits + kMaxVisitsPerEntity * mySeen->size())
            return false;
    }
    ++myVisitsInWalk;
    ++myOpenVisits;
    return true;
}

void P21Base_EntityVisitor::EndVisit()
{
    if (--myOpenVisits > 0)
        return;
    myVisitsInWalk = 0;
    mySeen.reset();
}

P21Base_VisitGuard::P21Base_VisitGuard(P21Base_EntityVisitor& visitor, const P21Schema_BaseEntity& entity)
    : myVisitor(visitor), myEntity(entity), myOuter(innermostGuard),
      myIsAdmitted(!IsCyclicOrTooDeep() && visitor.BeginVisit(entity))
{
    if (myIsAdmitted)
        innermostGuard = this;
}

P21Base_VisitGuard::~P21Base_VisitGuard()
{
    if (!myIsAdmitted)
        return;
    innermostGuard = myOuter;
    myVisitor.EndVisit();
}

bool P21Base_VisitGuard::IsCyclicOrTooDeep() const
{
    int depth = 0;
    int visitorsInside = 0;
    for (const P21Base_VisitGuard* outer = myOuter; outer; outer = outer->myOuter, ++depth) {
        if (&outer->myEntity != &myEntity)
            continue;
        if (&outer->myVisitor == &myVisitor || ++visitorsInside == kMaxVisitorsInsideOneEntity)
            return true;
    }
    return depth >= kMaxDepth;
}

} // namespace orvek::internal
