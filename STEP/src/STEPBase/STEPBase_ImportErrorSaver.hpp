#pragma once

#include <Base/Base_ErrorSaver.hpp>

namespace orvek::internal {

//! Keeps the messages on entities as import errors of a read.
class STEPBase_ImportErrorSaver : public Base_ErrorSaver
{
public:
    using Base_ErrorSaver::Base_ErrorSaver;

    void SaveError(const boost::intrusive_ptr<Base_HandledObject>& object, const Base_UTF16String& description,
                   const Base_UTF16String& context, const Base_UTF16String& details) const override;
};

} // namespace orvek::internal
