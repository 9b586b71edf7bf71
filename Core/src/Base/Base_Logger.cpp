#include <Base/Base_Logger.hpp>

namespace orvek {

Base_Logger& Base_Logger::GlobalInstance()
{
    static Base_Logger logger;
    return logger;
}

void Base_Logger::SetSink(Sink sink, Level lowest)
{
    const std::lock_guard lock(myMutex);
    myLowest = sink ? lowest : kOff;
    mySink = std::move(sink);
}

void Base_Logger::ForcedLog(const Entry& entry)
{
    const std::lock_guard lock(myMutex);
    if (mySink)
        mySink(entry);
}

} // namespace orvek
