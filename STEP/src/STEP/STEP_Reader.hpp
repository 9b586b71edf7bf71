#pragma once

#include <Base/Base_Reader.hpp>
#include <STEP/STEP_FileModelTools.hpp>
#include <STEP/STEP_ReaderParameters.hpp>

namespace orvek {

//! Reads STEP files (AP203, AP214, AP242) into product models. Base_Reader has the operations.
//!
//!     STEP_Reader reader;
//!     ModelData_Model model;
//!     const bool read = reader.ReadFile("pump.stp") && reader.Transfer(model);
class ORVEK_STEP_EXPORT STEP_Reader : public Base_Reader
{
public:
    STEP_Reader();

    STEP_ReaderParameters& Parameters();
    const STEP_ReaderParameters& Parameters() const;

    //! Tools for the file read last; empty ones when there is none.
    STEP_FileModelTools CreateFileModelTools() const;
};

} // namespace orvek
