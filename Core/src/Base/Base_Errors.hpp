#pragma once

#include <Base/Base_UTF16String.hpp>

#include <TopoDS_Shape.hxx>

namespace orvek {

//! Something in a file that could not be read or converted, or only with a loss. The rest of the file is still read.
struct Base_ImportError
{
    Base_UTF16String description; //!< what went wrong
    Base_UTF16String context;     //!< the part or the named entity concerned
    Base_UTF16String details;     //!< the description again, after the entity's number and keyword where known
    Base_UTF16String location;    //!< for a malformed record, its file and line
};

//! Something in a model that could not be written, or only with a loss. The rest of the model is still written.
struct Base_ExportError
{
    TopoDS_Shape shape; //!< null when the error concerns no shape
    Base_UTF16String description;
    Base_UTF16String context; //!< the element concerned
};

} // namespace orvek
