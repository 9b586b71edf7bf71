#include <Base/Base_Settings.hpp>

namespace orvek {

Base_Settings& Base_Settings::Default()
{
    static Base_Settings settings;
    return settings;
}

void Base_Settings::SetValue(int id, Value value)
{
    const std::lock_guard lock(myMutex);
    myValues.insert_or_assign(id, std::move(value));
}

void Base_Settings::Unset(int id)
{
    const std::lock_guard lock(myMutex);
    myValues.erase(id);
}

template <class T>
std::optional<T> Base_Settings::Find(int id) const
{
    const std::lock_guard lock(myMutex);
    const auto found = myValues.find(id);
    const T* value = found == myValues.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional<T>(*value) : std::nullopt;
}

int Base_Settings::IntValue(int id, int fallback) const
{
    return Find<int>(id).value_or(fallback);
}

bool Base_Settings::BoolValue(int id, bool fallback) const
{
    return Find<bool>(id).value_or(fallback);
}

std::optional<Base_UTF16String> Base_Settings::StringValue(int id, std::optional<Base_UTF16String> fallback) const
{
    const auto value = Find<Base_UTF16String>(id);
    return value ? value : fallback;
}

} // namespace orvek
