// Debian 12's foundation package of Open CASCADE 7.6 lacks the header of this name, which Poly_Triangulation.hxx, and
// through it BRep_Tool.hxx, includes. This stand-in has what those headers use, with the layout of the class in the
// compiled libraries. The build only falls back on it where the real header is missing.
#pragma once

#include <NCollection_DefineAlloc.hxx>
#include <Standard.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_OutOfMemory.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_ProgramError.hxx>

#include <utility>

//! An array whose element size is chosen at run time.
template <int Alignment = 16>
class NCollection_AliasedArray
{
public:
    DEFINE_STANDARD_ALLOC

    explicit NCollection_AliasedArray(int stride) : myStride(stride) {}

    NCollection_AliasedArray(int stride, int length)
        : myData(static_cast<Standard_Byte*>(Standard::AllocateAligned(size_t(stride) * size_t(length), Alignment))),
          myStride(stride), mySize(length), myDeletable(true)
    {
        if (!myData)
            throw Standard_OutOfMemory();
    }

    //! A view of the caller's elements.
    template <class T>
    NCollection_AliasedArray(const T& first, int length)
        : myData(reinterpret_cast<Standard_Byte*>(const_cast<T*>(&first))), myStride(sizeof(T)), mySize(length)
    {
    }

    NCollection_AliasedArray(NCollection_AliasedArray&& other) noexcept { Move(other); }
    ~NCollection_AliasedArray() { Release(); }

    NCollection_AliasedArray& Move(NCollection_AliasedArray& other)
    {
        if (&other == this)
            return *this;
        Release();
        myData = other.myData;
        myStride = other.myStride;
        mySize = other.mySize;
        myDeletable = std::exchange(other.myDeletable, false);
        return *this;
    }

    int Size() const { return mySize; }
    int Length() const { return mySize; }
    int Lower() const { return 0; }
    int Upper() const { return mySize - 1; }
    bool IsEmpty() const { return mySize == 0; }

    template <class T>
    const T& Value(int index) const
    {
        return *reinterpret_cast<const T*>(Element(index));
    }

    template <class T>
    T& ChangeValue(int index)
    {
        return *reinterpret_cast<T*>(Element(index));
    }

protected:
    Standard_Byte* myData = nullptr;
    int myStride = 0;
    int mySize = 0;
    bool myDeletable = false;

private:
    Standard_Byte* Element(int index) const
    {
        Standard_OutOfRange_Raise_if(index < 0 || index >= mySize, "NCollection_AliasedArray: index out of range");
        return myData + size_t(myStride) * size_t(index);
    }

    void Release()
    {
        if (myDeletable)
            Standard::FreeAligned(myData);
    }
};
