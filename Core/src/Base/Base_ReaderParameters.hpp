#pragma once

#include <Base/Base_Export.hpp>

#include <cstdint>
#include <memory>

namespace orvek {

namespace internal {
struct Base_ReaderParametersImpl;
}

//! The options that the readers of all formats have. This is a handle: copies share the values. Change none of them
//! while a read runs, or while a model still has geometry to convert.
class ORVEK_CORE_EXPORT Base_ReaderParameters
{
public:
    //! The bits of SubshapeAttributes.
    enum SubshapeAttribute : std::uint32_t
    {
        Names = 1 << 0,
        Colors = 1 << 1,
        Layers = 1 << 3,
        PMI = 1 << 4,
        AllAttributes = Names | Colors | Layers | PMI
    };

    explicit Base_ReaderParameters(std::shared_ptr<internal::Base_ReaderParametersImpl> impl) : myImpl(std::move(impl))
    {
    }

    //! Use all cores. Default: true.
    bool& Parallel() const;

    //! Make shapes valid by the rules of Open CASCADE. Default: true.
    bool& Repair() const;

    //! Read product and manufacturing information. Default: true.
    bool& ReadPMI() const;

    //! What faces, edges and other sub-shapes get from the file. Default: AllAttributes.
    std::uint32_t& SubshapeAttributes() const;

    //! Convert a part's contents when they are first asked for, not during Transfer. Default: false.
    bool& DelayedConversion() const;

    //! Give each element that came from a referenced file a property with that file's path. Default: false.
    bool& SaveExternalReferencePaths() const;

    const std::shared_ptr<internal::Base_ReaderParametersImpl>& Impl() const { return myImpl; }

private:
    std::shared_ptr<internal::Base_ReaderParametersImpl> myImpl;
};

} // namespace orvek
