#pragma once

#include <vector>

namespace orvek {

//! Goes through a list of the product model, with HasNext and Next or in a range-based for loop. It is valid as long
//! as the list's owner lives and is not changed.
template <class T>
class ModelData_Iterator
{
public:
    bool HasNext() const { return myNext != myEnd; }

    //! Requires HasNext().
    const T& Next() { return *myNext++; }

    const T* begin() const { return myNext; }
    const T* end() const { return myEnd; }

protected:
    explicit ModelData_Iterator(const std::vector<T>& list) : myNext(list.data()), myEnd(list.data() + list.size()) {}

private:
    const T* myNext;
    const T* myEnd;
};

} // namespace orvek
