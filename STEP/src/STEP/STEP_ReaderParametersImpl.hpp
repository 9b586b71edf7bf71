#pragma once

#include <Base/Base_ReaderParametersImpl.hpp>
#include <STEP/STEP_ReaderParameters.hpp>

#include <boost/serialization/base_object.hpp>

#include <string_view>

namespace orvek::internal {

//! The values behind STEP_ReaderParameters.
struct STEP_ReaderParametersImpl : Base_ReaderParametersImpl
{
    //! Stored byte forms begin with this text, so it must not follow a renaming.
    static constexpr std::string_view kTag = "class orvek::internal::STEP_ReaderParametersImpl";

    STEP_ReaderParametersImpl();

    STEP_ReaderParameters::VersionType Version;
    STEP_ReaderParameters::BRepRepresentationType PreferredBRepRepresentationType = STEP_ReaderParameters::Auto;

    //! Whether the edges of a face take their p-curves from the file.
    bool ReadPCurves = true;

    //! How far such a p-curve may end from the edge's vertices, where the file states no uncertainty.
    double PCurveTolerance = 1e-7;

    template <class Archive>
    void serialize(Archive& archive, unsigned /*version*/)
    {
        archive& boost::serialization::base_object<Base_ReaderParametersImpl>(*this);
        archive& Version& PreferredBRepRepresentationType;
        SerializeFlag(archive, ReadPCurves);
        archive& PCurveTolerance;
    }
};

} // namespace orvek::internal
