/*
 * Defines the do-nothing visitor by expanding one macro over STEPSCHEMA_CLASSES, which gives every
 * listed class its VisitEnter and VisitLeave. VisitEnter returns the template argument, and that
 * alone decides whether a walk descends.
 */
#include <STEPBase/STEPBase_EntityVisitor.hpp>

namespace orvek::internal {

STEPBase_EntityVisitor::~STEPBase_EntityVisitor() = default;

// clang-format off
#define STEPSCHEMA_DEFINE_VISIT(Name)                                                                                  \
    template <bool Descends>                                                                                           \
    bool STEPBase_VoidEntityVisitor<Descends>::VisitEnter(const STEPSchema_##Name&) { return Descends; }               \
    template <bool Descends>                                                                                           \
    void STEPBase_VoidEntityVisitor<Descends>::VisitLeave(const STEPSchema_##Name&) {}
// clang-format on

STEPSCHEMA_CLASSES(STEPSCHEMA_DEFINE_VISIT)

template class STEPBase_VoidEntityVisitor<false>;
// The header declares both variants extern, so they must be instantiated here, where the
// definitions are visible.
template class STEPBase_VoidEntityVisitor<true>;

} // namespace orvek::internal
