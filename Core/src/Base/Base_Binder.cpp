#include <Base/Base_Binder.hpp>

#include <mutex>

namespace orvek::internal {

std::vector<TCollection_ExtendedString> Base_Binder::Messages(Message_Gravity gravity) const
{
    const std::lock_guard lock(myMessageMutex);
    std::vector<TCollection_ExtendedString> texts;
    for (const Message& message : myMessages)
        if (message.gravity == gravity)
            texts.push_back(message.text);
    return texts;
}

bool Base_Binder::Add(Message_Gravity gravity, const TCollection_ExtendedString& text)
{
    const std::lock_guard lock(myMessageMutex);
    // The last one is enough: a repeated message comes from one object met again and again.
    if (!myMessages.empty() && myMessages.back().gravity == gravity && myMessages.back().text == text)
        return false;
    myMessages.push_back({gravity, text});
    return true;
}

} // namespace orvek::internal
