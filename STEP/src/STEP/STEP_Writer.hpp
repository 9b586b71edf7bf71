#pragma once

#include <Base/Base_Writer.hpp>
#include <STEP/STEP_WriterParameters.hpp>

namespace orvek {

//! Writes product models as STEP files (AP214, AP242). Base_Writer has the operations.
//!
//!     STEP_Writer writer;
//!     const bool written = writer.Transfer(model) && writer.WriteFile("pump.stp");
class ORVEK_STEP_EXPORT STEP_Writer : public Base_Writer
{
public:
    STEP_Writer();

    STEP_WriterParameters& Parameters();
    const STEP_WriterParameters& Parameters() const;
};

} // namespace orvek
