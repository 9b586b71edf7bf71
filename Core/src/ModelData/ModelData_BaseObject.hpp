#pragma once

#include <Base/Base_Export.hpp>
#include <Base/Base_UTF16String.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace orvek {

namespace internal {
class ModelData_BaseObjectImpl;
}

//! The root of the product model's objects: a handle to a shared object that has a name and a type.
//!
//! Copying a handle shares the object, which lives as long as any handle to it. Handles compare and hash by identity.
//! A default-constructed handle is null and reads as an empty object. Containers (tables, representations, vertex
//! sets, appearances) come into being when something is first put into them; other objects are made by their
//! constructors, and changing one through a null handle throws std::logic_error.
//!
//! \code
//! if (const auto part = element.As<ModelData_Part>(); !part.IsNull())
//!     std::cout << part.Name().ToUTF8();
//! \endcode
//!
//! Any number of threads may read one object at once, also while its contents are still to be fed by a provider.
//! A thread that changes an object needs it for itself.
class ORVEK_CORE_EXPORT ModelData_BaseObject
{
public:
    ModelData_BaseObject() = default;

    bool IsNull() const { return !myImpl; }

    //! Empty for a null handle.
    const Base_UTF16String& Name() const;
    void SetName(const Base_UTF16String& name);

    //! The GetTypeId() of the object's class, or 0 for a null handle. The ids from 100 on belong to PMI.
    int TypeId() const;

    //! This object as a T, which is a class with a GetTypeId(); null when it is of another class.
    template <class T>
    T As() const
    {
        return TypeId() == T::GetTypeId() ? FromImpl<T>(myImpl) : T();
    }

    bool operator==(const ModelData_BaseObject& other) const { return myImpl == other.myImpl; }

    //! The shared object, for the library's own use.
    const std::shared_ptr<internal::ModelData_BaseObjectImpl>& Impl() const { return myImpl; }

    //! A handle of class T to an object that is known to be of that class, for the library's own use.
    template <class T>
    static T FromImpl(std::shared_ptr<internal::ModelData_BaseObjectImpl> impl)
    {
        T handle;
        static_cast<ModelData_BaseObject&>(handle).myImpl = std::move(impl);
        return handle;
    }

protected:
    explicit ModelData_BaseObject(std::shared_ptr<internal::ModelData_BaseObjectImpl> impl) : myImpl(std::move(impl)) {}
    ModelData_BaseObject(std::shared_ptr<internal::ModelData_BaseObjectImpl> impl, const Base_UTF16String& name);

    //! The object for reading; an empty one stands in for that of a null handle.
    template <class T>
    const T& ReadImpl() const
    {
        static const T empty;
        return myImpl ? static_cast<const T&>(*myImpl) : empty;
    }

    //! The object for changing; throws for a null handle.
    template <class T>
    T& WriteImpl()
    {
        if (!myImpl)
            ThrowNullHandle();
        return static_cast<T&>(*myImpl);
    }

    //! The object for changing; a null handle is given a new one.
    template <class T>
    T& EnsureImpl()
    {
        if (!myImpl)
            myImpl = std::make_shared<T>();
        return static_cast<T&>(*myImpl);
    }

    //! The object, or null.
    template <class T>
    T* ImplAs() const
    {
        return static_cast<T*>(myImpl.get());
    }

private:
    [[noreturn]] static void ThrowNullHandle();

    std::shared_ptr<internal::ModelData_BaseObjectImpl> myImpl;
};

//! Hashes a handle by identity: `std::unordered_map<ModelData_Part, int, Base_HandleHash>`.
struct Base_HandleHash
{
    std::size_t operator()(const ModelData_BaseObject& object) const noexcept
    {
        return std::hash<const void*>()(object.Impl().get());
    }
};

} // namespace orvek
