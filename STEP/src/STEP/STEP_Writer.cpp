/*
 * Hands Base_Writer a STEP_Writer_Private, and casts that object back to its real type whenever
 * the caller asks for the STEP parameters.
 */
#include <STEP/STEP_Writer.hpp>

#include <STEP/STEP_Writer_Private.hpp>

namespace orvek {

using internal::STEP_Writer_Private;

STEP_Writer::STEP_Writer() : Base_Writer(std::make_unique<STEP_Writer_Private>()) {}

STEP_WriterParameters& STEP_Writer::Parameters()
{
    return static_cast<STEP_Writer_Private&>(Private()).Parameters();
}

const STEP_WriterParameters& STEP_Writer::Parameters() const
{
    return static_cast<STEP_Writer_Private&>(Private()).Parameters();
}

} // namespace orvek
