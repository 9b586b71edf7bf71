#pragma once

#include <Base/Base_Export.hpp>

#include <atomic>
#include <functional>
#include <mutex>
#include <string_view>

namespace orvek {

//! The process's log. It is silent until the host gives it a sink. Safe from any thread.
//!
//!     Base_Logger::GlobalInstance().SetSink([](const auto& entry) { std::clog << entry.text << '\n'; });
class ORVEK_CORE_EXPORT Base_Logger
{
public:
    enum Level
    {
        Info = 2,
        Warning = 3,
        Error = 4
    };

    struct Entry
    {
        Level level;
        std::string_view text; //!< UTF-8, valid during the sink's call
        const char* file;      //!< the place in the library's source that wrote the entry
        int line;
    };

    //! Called on the thread that logs, one entry at a time. It must not call the logger.
    using Sink = std::function<void(const Entry&)>;

    static Base_Logger& GlobalInstance();

    //! Entries below the level are dropped. An empty sink turns the log off.
    void SetSink(Sink sink, Level lowest = Info);

    bool CanAccept(Level level) const { return level >= myLowest.load(std::memory_order_relaxed); }

    //! Hands the entry to the sink whatever its level.
    void ForcedLog(const Entry& entry);

private:
    static constexpr int kOff = Error + 1;

    std::atomic<int> myLowest = kOff;
    std::mutex myMutex;
    Sink mySink;
};

} // namespace orvek

//! ORVEK_LOG(Warning, text): the text is only evaluated when somebody listens.
#define ORVEK_LOG(level, text)                                                                                         \
    do {                                                                                                               \
        auto& orvekLogger = ::orvek::Base_Logger::GlobalInstance();                                                    \
        if (orvekLogger.CanAccept(::orvek::Base_Logger::level))                                                        \
            orvekLogger.ForcedLog({::orvek::Base_Logger::level, text, __FILE__, __LINE__});                            \
    } while (false)
