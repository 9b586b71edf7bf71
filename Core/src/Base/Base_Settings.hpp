#pragma once

#include <Base/Base_UTF16String.hpp>

#include <map>
#include <mutex>
#include <optional>
#include <variant>

namespace orvek {

//! Process-wide values by number; a plug-in documents the numbers that it reads. Safe from any thread.
//!
//!     Base_Settings::Default().SetValue(9030, true);
class ORVEK_CORE_EXPORT Base_Settings
{
public:
    using Value = std::variant<int, bool, Base_UTF16String>;

    static Base_Settings& Default();

    void SetValue(int id, Value value);
    void Unset(int id);

    //! Each gives the fallback when the setting is unset or of another type.
    int IntValue(int id, int fallback) const;
    bool BoolValue(int id, bool fallback) const;
    std::optional<Base_UTF16String> StringValue(int id, std::optional<Base_UTF16String> fallback = {}) const;

private:
    template <class T>
    std::optional<T> Find(int id) const;

    mutable std::mutex myMutex;
    std::map<int, Value> myValues;
};

} // namespace orvek
