#pragma once

#include <STEPG/STEPG_Helper.hpp>

// What the drivers of STEPGGeom and STEPGTopo have in common.
//
// A driver converts the entities of one class. It pastes the entities that it needs through the generator, which
// converts each only once, and either stores a new result or attaches a failure and leaves the result null. It never
// changes another entity's result, and lets no number reach Open CASCADE that is outside Algo_Limits.

namespace orvek::internal {

template <class Entity>
using STEPG_Ref = boost::intrusive_ptr<Entity>;

using STEPG_Result = Handle(Standard_Transient);

//! The failure for a required attribute that is missing or out of range.
inline constexpr const char* kInvalidData = "Invalid data";

inline void Fail(Base_GeneratorV2& generator, const Base_GeneratorV2::Entity& entity, const char* text)
{
    STEPG_Helper::AddFailMessage(generator, entity, text);
}

inline void Fail(Base_GDriverContext& context, const Base_GeneratorV2::Entity& entity, const char* text)
{
    STEPG_Helper::AddFailMessage(context.Generator(), entity, text);
}

} // namespace orvek::internal
