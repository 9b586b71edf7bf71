#pragma once

#include <Base/Base_GeneratorV2.hpp>

namespace orvek::internal {

//! What a driver makes: an entity, or a STEPWGGeom_Surface. Null on failure, after a message.
using STEPWG_DriverResult = boost::intrusive_ptr<Base_HandledObject>;

//! Converts one class of curve or surface. The drivers are listed in STEPWGTopo_GeneratorHelper::TransientDrivers and
//! hold no state.
template <class T>
struct STEPWG_TransientDriver
{
    static STEPWG_DriverResult Convert(const T& object, Base_GeneratorV2& generator);
};

//! Converts one kind of shape, from a vertex up to a solid.
template <class T>
struct STEPWG_ShapeDriver
{
    static STEPWG_DriverResult Convert(const T& shape, Base_GDriverContext& context);
};

} // namespace orvek::internal
