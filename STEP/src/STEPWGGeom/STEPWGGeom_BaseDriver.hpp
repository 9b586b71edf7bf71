#pragma once

#include <STEPWG/STEPWG_Helper.hpp>

namespace orvek::internal {

//! A base for geometry drivers outside the module's own table, which need not test their input.
class STEPWGGeom_BaseDriver
{
public:
    using Transient = Base_GeneratorV2::Transient;

    virtual ~STEPWGGeom_BaseDriver() = default;

    //! Leaves `result` as it was unless the conversion succeeds.
    virtual void Paste(const Transient& object, Transient& result, Base_GeneratorV2& generator) const
    {
        Transient converted;
        if (object)
            Convert(object, converted, generator);
        else
            STEPWG_Helper::AddFailMessage(generator, object, "Null entity");
        if (converted)
            result = std::move(converted);
    }

protected:
    virtual void Convert(const Transient& object, Transient& result, Base_GeneratorV2& generator) const = 0;
};

} // namespace orvek::internal
