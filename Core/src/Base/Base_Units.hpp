#pragma once

namespace orvek {

enum class Base_LengthUnit
{
    Millimeters,
    Centimeters,
    Meters,
    Inches,
    Feet,
    Yards,
    Micrometers,
    Decimeters,
    Kilometers,
    Mils,
    Miles
};

enum class Base_AngleUnit
{
    Radians,
    Degrees
};

} // namespace orvek
