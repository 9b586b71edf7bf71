#include <Base/Base_Helper.hpp>

#include <Base/Base_Logger.hpp>
#include <Base/Base_Settings.hpp>

#include <array>
#include <cmath>
#include <numbers>

namespace orvek::internal {
namespace {

//! In the order of Base_LengthUnit.
constexpr std::array kMillimetres = {1.0, 10.0, 1e3, 25.4, 304.8, 914.4, 1e-3, 100.0, 1e6, 0.0254, 1609344.0};

//! Files round their conversion factors.
constexpr double kUnitTolerance = 1e-5;

} // namespace

void Base_Helper::InitStatic()
{
    Base_Settings::Default();
    Base_Logger::GlobalInstance();
}

bool Base_Helper::FileExists(const Base_UTF16String& path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(path.ToPath(), ignored);
}

Base_Helper::PathParts Base_Helper::SplitPath(const Base_UTF16String& path)
{
    constexpr bool isWindows = std::filesystem::path::preferred_separator == '\\';
    const std::size_t separator = path.Units().find_last_of(isWindows ? u"/\\" : u"/");
    const std::size_t start = separator == std::u16string::npos ? 0 : separator + 1;
    return {path.Units().substr(0, start), path.Units().substr(start)};
}

double Base_Helper::UnitCoef(Base_LengthUnit unit)
{
    const auto index = static_cast<std::size_t>(unit);
    return index < kMillimetres.size() ? kMillimetres[index] : 1.0;
}

double Base_Helper::UnitCoef(Base_AngleUnit unit)
{
    return unit == Base_AngleUnit::Degrees ? std::numbers::pi / 180 : 1.0;
}

std::optional<Base_LengthUnit> Base_Helper::UnitType(double coefficient)
{
    for (std::size_t i = 0; i < kMillimetres.size(); ++i)
        if (std::abs(coefficient / kMillimetres[i] - 1.0) < kUnitTolerance)
            return static_cast<Base_LengthUnit>(i);
    return std::nullopt;
}

} // namespace orvek::internal
