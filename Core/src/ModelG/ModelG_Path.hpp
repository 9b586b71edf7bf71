#pragma once

#include <Base/Base_UTF16String.hpp>

#include <algorithm>
#include <vector>

namespace orvek::internal {

//! The names of the products that a walk is within, for messages and default file names.
class ModelG_Path
{
public:
    void Push(const Base_UTF16String& name) { myNames.push_back(name); }
    void Pop() { myNames.pop_back(); }

    //! The names, outermost first, with "/" between them. Only the innermost are given: whole paths would make a
    //! very deep structure cost the square of its depth.
    Base_UTF16String Text() const
    {
        constexpr std::size_t kMostNames = 32;
        const std::size_t first = myNames.size() - std::min(myNames.size(), kMostNames);
        Base_UTF16String text;
        for (std::size_t i = first; i < myNames.size(); ++i) {
            if (i > first)
                text += u"/";
            text += myNames[i];
        }
        return text;
    }

private:
    std::vector<Base_UTF16String> myNames;
};

} // namespace orvek::internal
