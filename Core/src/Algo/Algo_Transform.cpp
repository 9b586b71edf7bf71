/*
 * Compares the three by four matrix with the identity, entry by entry.
 */
#include <Algo/Algo_Transform.hpp>

#include <cmath>

namespace orvek::internal {

bool Algo_Transform::IsIdentity(const gp_Trsf& transformation)
{
    constexpr double kRounding = 1e-12;
    for (int row = 1; row <= 3; ++row) {
        for (int column = 1; column <= 4; ++column) {
            // The negated comparison makes a NaN entry count as a difference.
            if (!(std::abs(transformation.Value(row, column) - (row == column ? 1.0 : 0.0)) <= kRounding))
                return false;
        }
    }
    return true;
}

} // namespace orvek::internal
