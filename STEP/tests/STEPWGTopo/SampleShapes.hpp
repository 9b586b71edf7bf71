#pragma once

#include <Base/Base_Errors.hpp>
#include <ModelData/ModelData_Model.hpp>
#include <STEP/STEP_WriterParameters.hpp>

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

struct WrittenFile
{
    std::string text;
    std::vector<std::string> errors;
};

using WriterOptions = std::function<void(STEP_WriterParameters&)>;

//! A file with just this part. Throws when the write fails.
WrittenFile WritePart(const ModelData_Part& part, const WriterOptions& options = {});
WrittenFile WriteShape(const TopoDS_Shape& shape, const WriterOptions& options = {});

} // namespace orvek::test
