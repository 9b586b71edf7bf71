#pragma once

#include <Base/Base_ReaderParameters.hpp>
#include <STEP/STEP_Export.hpp>

namespace orvek {

namespace internal {
struct STEP_ReaderParametersImpl;
}

//! The options of a STEP_Reader. This is a handle: copies share the values.
//!
//!     reader.Parameters().PreferredBRepRepresentationType() = STEP_ReaderParameters::All;
class ORVEK_STEP_EXPORT STEP_ReaderParameters : public Base_ReaderParameters
{
public:
    enum VersionType : int
    {
        V1 = 1,
        V2 = 2
    };

    enum BRepRepresentationType : int
    {
        Auto, //!< the best kind that a part has: solids before sheets before wires
        All,
        AdvancedBRep,
        ManifoldSurface,
        NonManifoldSurface,
        EdgeBasedWireframe
    };

    //! New values, with the defaults.
    STEP_ReaderParameters();

    //! Which of a part's shape representations become bodies. Default: Auto.
    BRepRepresentationType& PreferredBRepRepresentationType() const;

    //! Stored only; both versions read alike. Default: the setting STEP_Settings::kReaderVersion.
    VersionType& Version() const;

    std::shared_ptr<internal::STEP_ReaderParametersImpl> Impl() const;
};

} // namespace orvek
