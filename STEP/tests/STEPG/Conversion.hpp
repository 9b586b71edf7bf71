/*
 * Turns the text of a few records into a generator that converts single entities, so that a test
 * can look at one result and its messages without reading a whole file. The constructor parses the
 * text and builds the generator; Paste or Shape then converts a record by its number, and Errors
 * lists what has gathered in the shared info since construction.
 */
#pragma once

#include <Base/Base_RWInfo.hpp>
#include <STEPG/STEPG_GeneratorBuilder.hpp>
#include <STEPG/STEPG_Helper.hpp>
#include <Support/Part21.hpp>

#include <TopoDS_HShape.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace orvek::test {

using namespace internal;

// Millimetres in an inch, to be passed as the length coefficient.
constexpr double kInch = 25.4;
constexpr double kDegree = M_PI / 180;

//! Records that may use these instances, and a generator over them:
//! #90 the origin, #91 #92 #93 the X, Y and Z directions, #94 the standard frame, #95 the Z axis, #96 the vector
//! (0, 0, 2), #97 the 2D origin, #98 the standard 2D frame.
class Conversion
{
public:
    // The common records are appended to the given text, so a test must not use the numbers 90 to
    // 98 for its own.
    explicit Conversion(const std::string& records, double length = 1.0, double angle = 1.0, bool parallel = false)
        : model(ParseRecords(records + kCommon))
    {
        const auto parameters = std::make_shared<STEP_ReaderParametersImpl>();
        parameters->Parallel = parallel;
        builder = {.parameters = parameters,
                   .info = std::make_shared<Base_RWInfo>(),
                   .name = "part",
                   .lengthCoefficient = length,
                   .angleCoefficient = angle};
        generator = builder.Build();
    }

    template <class Result = Standard_Transient>
    opencascade::handle<Result> Paste(int number = 1) const
    {
        return STEPG_Helper::PasteEntity<Result>(*generator, Entity(model, number));
    }

    // Gives a null shape when the conversion has no result.
    TopoDS_Shape Shape(int number = 1) const
    {
        const auto result = Paste<TopoDS_HShape>(number);
        return result ? result->Shape() : TopoDS_Shape();
    }

    //! The error records in the order in which they arose, parted by "; ".
    std::string Errors() const
    {
        std::string all;
        for (const Base_ImportError& error : builder.info->ImportErrors())
            all += (all.empty() ? "" : "; ") + std::string(error.description.ToUTF8());
        return all;
    }

    std::shared_ptr<STEPBase_Model> model;
    // Kept so that a test can change a setting and call Build again; the new generator still
    // reports to the same info, which Errors reads.
    STEPG_GeneratorBuilder builder;
    std::shared_ptr<Base_GeneratorV2> generator;

private:
    static constexpr const char* kCommon =
        "#90=CARTESIAN_POINT('',(0.,0.,0.));#91=DIRECTION('',(1.,0.,0.));#92=DIRECTION('',(0.,1.,0.));"
        "#93=DIRECTION('',(0.,0.,1.));#94=AXIS2_PLACEMENT_3D('',#90,$,$);#95=AXIS1_PLACEMENT('',#90,#93);"
        "#96=VECTOR('',#93,2.);#97=CARTESIAN_POINT('',(0.,0.));#98=AXIS2_PLACEMENT_2D('',#97,$);";
};

//! CARTESIAN_POINT records with ascending numbers.
inline std::string Points(int number, std::initializer_list<const char*> coordinates)
{
    // Points(10, {"0.,0.,0.", "1.,2.,0."}) gives #10 and #11. The coordinates are pasted as text,
    // so a point may have one or two of them as well.
    std::string records;
    for (const char* point : coordinates)
        records += "#" + std::to_string(number++) + "=CARTESIAN_POINT('',(" + point + "));";
    return records;
}

// A distance that is not a number fails as well, since its comparison is false.
inline testing::AssertionResult IsNear(const gp_Pnt& actual, const gp_Pnt& expected, double tolerance = 1e-9)
{
    if (actual.Distance(expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.X() << ", " << actual.Y() << ", " << actual.Z() << ") is not ("
                                       << expected.X() << ", " << expected.Y() << ", " << expected.Z() << ")";
}

} // namespace orvek::test
