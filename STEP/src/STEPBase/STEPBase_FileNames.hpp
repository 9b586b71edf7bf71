#pragma once

#include <Base/Base_UTF16String.hpp>

#include <string>
#include <unordered_map>

namespace orvek::internal {

//! Turns the names of products into the names of the files of one folder: safe on every common file system, and
//! distinct even where case is ignored. One object is for one thread.
//!
//!     STEPBase_FileNames names;
//!     names.Make("1/4 bolt");   // "1_4 bolt.stp"
//!     names.Make("1/4 Bolt");   // "1_4 Bolt_2.stp"
class STEPBase_FileNames
{
public:
    //! Keeps Make from returning this name, which includes its extension.
    void Reserve(const Base_UTF16String& fileName);

    //! The safe name, a counter if that is taken, and ".stp".
    Base_UTF16String Make(const Base_UTF16String& name);

    //! A name that stays inside its folder, as that of a file or of a folder. Separators, control characters and what
    //! Windows forbids become "_", and a long name is cut so that a counter and an extension still fit.
    static Base_UTF16String SafeName(const Base_UTF16String& name);

private:
    //! The file names in use, in one case, each with the last counter tried for it.
    std::unordered_map<std::u16string, std::size_t> myCounters;
};

} // namespace orvek::internal
