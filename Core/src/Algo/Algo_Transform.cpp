#include <Algo/Algo_Transform.hpp>

#include <cmath>

namespace orvek::internal {
namespace {

template <typename Transformation>
bool HasUnitMatrix(const Transformation& transformation, int dimension)
{
    constexpr double kRounding = 1e-12;
    for (int row = 1; row <= dimension; ++row) {
        for (int column = 1; column <= dimension + 1; ++column) {
            if (!(std::abs(transformation.Value(row, column) - (row == column ? 1.0 : 0.0)) <= kRounding))
                return false;
        }
    }
    return true;
}

} // namespace

bool Algo_Transform::IsIdentity(const gp_Trsf& transformation)
{
    return HasUnitMatrix(transformation, 3);
}

bool Algo_Transform::IsIdentity(const gp_Trsf2d& transformation)
{
    return HasUnitMatrix(transformation, 2);
}

} // namespace orvek::internal
