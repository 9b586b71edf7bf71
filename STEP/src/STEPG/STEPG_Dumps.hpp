#pragma once

#include <Base/Base_UTF16String.hpp>
#include <STEPG/STEPG_Helper.hpp>

#include <optional>

namespace orvek::internal {

//! Where STEPG_Helper::SaveFaultyFaces puts the faces of one part: FaultyFace_0.stp, FaultyFace_1.stp and so on, in a
//! folder of their own below the root. A part without such faces gets no folder.
struct FaultyFaceSaver
{
    explicit FaultyFaceSaver(const Base_UTF16String& root) : root(root) {}

    Base_UTF16String root;
    std::optional<Base_UTF16String> folder;
    int counter = 0;
};

} // namespace orvek::internal
