#pragma once

#include <Base/Base_ReaderParameters.hpp>

namespace orvek::internal {

//! The values behind Base_ReaderParameters, which documents them.
struct ORVEK_CORE_EXPORT Base_ReaderParametersImpl
{
    virtual ~Base_ReaderParametersImpl() = default;

    bool Parallel = true;
    bool Repair = true;
    bool ReadPMI = true;
    std::uint32_t SubshapeAttributes = Base_ReaderParameters::AllAttributes;
    bool DelayedConversion = false;
    bool SaveExternalReferencePaths = false;

    template <class Archive>
    void serialize(Archive& archive, unsigned /*version*/)
    {
        for (bool* flag : {&Parallel, &Repair, &ReadPMI, &DelayedConversion, &SaveExternalReferencePaths})
            SerializeFlag(archive, *flag);
        archive& SubshapeAttributes;
    }

protected:
    //! A damaged byte read straight into a bool would be neither true nor false.
    template <class Archive>
    static void SerializeFlag(Archive& archive, bool& flag)
    {
        unsigned char byte = flag;
        archive& byte;
        if constexpr (Archive::is_loading::value)
            flag = byte != 0;
    }
};

} // namespace orvek::internal
