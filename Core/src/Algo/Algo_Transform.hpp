#pragma once

#include <Base/Base_Export.hpp>

#include <gp_Trsf.hxx>

namespace orvek::internal {

class ORVEK_CORE_EXPORT Algo_Transform
{
public:
    //! Whether the transformation moves nothing beyond rounding, whatever form it claims to have.
    static bool IsIdentity(const gp_Trsf& transformation);
};

} // namespace orvek::internal
