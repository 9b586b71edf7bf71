#pragma once

#include <Base/Base_Allocator.hpp>
#include <Base/Base_Parallel.hpp>

#include <Message_Gravity.hxx>
#include <Standard_Transient.hxx>
#include <TCollection_ExtendedString.hxx>

namespace orvek::internal {

//! A generator's record of one object: its result and the messages attached to it.
class ORVEK_CORE_EXPORT Base_Binder : public Base_HeapObject
{
public:
    //! Null until the object is converted, and when that failed.
    const Handle(Standard_Transient) & Result() const { return myResult; }

    std::vector<TCollection_ExtendedString> Messages(Message_Gravity gravity) const;

private:
    friend class Base_GeneratorV2;

    enum class State
    {
        New,
        Converting,
        Done
    };

    struct Message
    {
        Message_Gravity gravity;
        TCollection_ExtendedString text;
    };

    //! False when the binder already has this message.
    bool Add(Message_Gravity gravity, const TCollection_ExtendedString& text);

    Handle(Standard_Transient) myResult;
    std::vector<Message> myMessages;
    std::atomic<std::thread::id> myConverter;
    std::atomic<State> myState = State::New;
    mutable Base_SpinMutex myMessageMutex;
};

} // namespace orvek::internal
