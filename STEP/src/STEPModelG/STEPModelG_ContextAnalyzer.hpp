#pragma once

#include <STEPSchema/STEPSchema.hpp>

namespace orvek::internal {

//! What a representation context says about the numbers given in it.
struct STEPModelG_ContextValues
{
    double length = 1.0;       //!< Turns a length into millimetres.
    double angle = 1.0;        //!< Turns a plane angle into radians.
    double uncertainty = 1e-7; //!< In millimetres.

    bool operator==(const STEPModelG_ContextValues&) const = default;
};

//! Reads the units and the uncertainty of representation contexts.
class STEPModelG_ContextAnalyzer
{
public:
    using Context = boost::intrusive_ptr<STEPSchema_RepresentationContext>;

    //! The values of a context, which may be null. Those that it lacks, or that are not positive numbers, are taken
    //! from `defaults`; of several of one kind the last counts.
    static STEPModelG_ContextValues Get(const Context& context, const STEPModelG_ContextValues& defaults = {});

    static double LengthCoefficient(const Context& context) { return Get(context).length; }
};

} // namespace orvek::internal
