#pragma once

#include <Base/Base_HandledObject.hpp>

#include <Standard_Transient.hxx>

namespace orvek::internal {

//! Lets a generator, whose results are Open CASCADE handles, hold a counted object of ours.
class Base_HandledObjectTransientWrapper final : public Standard_Transient
{
public:
    explicit Base_HandledObjectTransientWrapper(boost::intrusive_ptr<Base_HandledObject> object)
        : myObject(std::move(object))
    {
    }

    const boost::intrusive_ptr<Base_HandledObject>& Object() const { return myObject; }

private:
    boost::intrusive_ptr<Base_HandledObject> myObject;
};

} // namespace orvek::internal
