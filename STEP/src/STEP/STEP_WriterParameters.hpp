#pragma once

#include <Base/Base_WriterParameters.hpp>
#include <STEP/STEP_Export.hpp>

namespace orvek {

namespace internal {
struct STEP_WriterParametersImpl;
}

//! The options of a STEP_Writer. This is a handle: copies share the values. WritePolyRepresentation starts as false.
//!
//!     writer.Parameters().SchemaVersion() = STEP_WriterParameters::AP214;
class ORVEK_STEP_EXPORT STEP_WriterParameters : public Base_WriterParameters
{
public:
    enum VersionType : int
    {
        V1 = 1,
        V2 = 2
    };

    enum BRepRepresentationType : int
    {
        Auto, //!< each body as what it is
        AdvancedBRep,
        ManifoldSurface,
        NonManifoldSurface,
        EdgeBasedWireframe
    };

    enum SchemaType : int
    {
        AP214,
        AP242
    };

    enum ExternalReferencesModeType : int
    {
        SingleFile,
        ExternalParts,
        ExternalPartsAndAssemblies
    };

    //! New values, with the defaults.
    STEP_WriterParameters();

    //! The level of topology at which bodies are written. Default: Auto.
    BRepRepresentationType& PreferredBRepRepresentationType() const;

    //! Which components get files of their own beside the main file. Default: SingleFile.
    ExternalReferencesModeType& ExternalReferencesMode() const;

    //! Stored only; both versions write alike. Default: the setting STEP_Settings::kWriterVersion.
    VersionType& Version() const;

    //! Write the edges' curves in the parameter spaces of their faces. Default: the setting
    //! STEP_Settings::kWritePCurves.
    bool& WritePCurves() const;

    //! Semantic PMI needs AP242, the default.
    SchemaType& SchemaVersion() const;

    std::shared_ptr<internal::STEP_WriterParametersImpl> Impl() const;
};

} // namespace orvek
