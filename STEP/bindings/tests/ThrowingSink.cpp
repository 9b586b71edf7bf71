// Lets the host tests raise C++ exceptions deep inside a read: the parser logs the keywords that it skips, and this
// sink throws what they name.

#include <Base/Base_Logger.hpp>

#include <Standard_Failure.hxx>

#include <stdexcept>

namespace {

void Throw(const orvek::Base_Logger::Entry& entry)
{
    if (entry.text.ends_with("THROW_BAD_ALLOC"))
        throw std::bad_alloc();
    if (entry.text.ends_with("THROW_STANDARD"))
        throw std::logic_error("from the standard library");
    if (entry.text.ends_with("THROW_FAILURE"))
        throw Standard_Failure("from Open CASCADE");
    if (entry.text.ends_with("THROW_NUMBER"))
        throw 7;
}

//! Mono unloads this library before the logger goes.
struct Installation
{
    Installation() { orvek::Base_Logger::GlobalInstance().SetSink(Throw); }
    ~Installation() { orvek::Base_Logger::GlobalInstance().SetSink({}); }
};

} // namespace

extern "C" ORVEK_EXPORT_SYMBOL void InstallThrowingSink()
{
    static const Installation installation;
}

extern "C" ORVEK_EXPORT_SYMBOL void Java_HostTest_installThrowingSink(void* /*environment*/, void* /*hostClass*/)
{
    InstallThrowingSink();
}
