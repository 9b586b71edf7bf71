#pragma once

#include <Base/Base_GeneratorV2.hpp>
#include <Base/Base_UTF16String.hpp>
#include <STEP/STEP_ReaderParametersImpl.hpp>

#include <memory>

namespace orvek::internal {

//! The recipe for the generators that convert the geometry of one representation context. Fill it by the names of
//! its fields, since three of them are doubles.
struct STEPG_GeneratorBuilder
{
    std::shared_ptr<const STEP_ReaderParametersImpl> parameters;

    //! Receives the warnings and failures as import errors; may be null.
    std::shared_ptr<Base_RWInfo> info;

    //! What the error records name as being converted.
    Base_UTF16String name;

    //! Millimetres per length unit and radians per angle unit of the context.
    double lengthCoefficient = 1.0;
    double angleCoefficient = 1.0;

    //! The context's uncertainty in millimetres: how far an edge's vertices may lie from a p-curve that it takes,
    //! and a trimming point from its curve, and the tolerance with which the shapes are repaired.
    double uncertainty = 1e-7;

    //! A new generator on each call. Safe from any thread.
    std::shared_ptr<Base_GeneratorV2> Build() const;
};

} // namespace orvek::internal
