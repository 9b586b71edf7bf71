#pragma once

#include <Support/Written.hpp>

#include <TopoDS_Shape.hxx>

#include <functional>
#include <ostream>
#include <string>

namespace orvek::test {

struct SampleSolid
{
    const char* name;
    std::function<TopoDS_Shape()> make;

    friend void PrintTo(const SampleSolid& solid, std::ostream* stream) { *stream << solid.name; }
};

//! Solids as a program builds them, with every kind of curve and surface that the writer knows or replaces.
const std::vector<SampleSolid>& SampleSolids();
TopoDS_Shape MakeSampleSolid(std::string_view name);

//! A file of one part with this shape.
Written WriteShape(const TopoDS_Shape& shape, const Written::Options& options = {});

//! Every edge of the file carries its p-curves, on each of the two faces of a closed shape, or on one or two faces
//! otherwise, and each of them lies on the 3D curve in the file's `unit` and runs the same way.
void ExpectSoundPCurves(const Written& file, double unit, bool closed = true);

} // namespace orvek::test
