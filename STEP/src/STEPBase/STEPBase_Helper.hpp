#pragma once

#include <vector>

namespace orvek::internal {

struct STEPBase_Helper
{
    //! Builds the module's read-only tables, once per process, before any parallel loop can want them. Safe from any
    //! thread. After an exception the next call starts over.
    static void InitStatic();

    //! The numbers by which the core knows the STEP format.
    static std::vector<int> TypeIds() { return {1, 112}; }
};

} // namespace orvek::internal
