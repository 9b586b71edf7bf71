/*
 * Turns PMI outlines of four kinds into STEP curves and gathers them in one curve set. Flat
 * outlines are first laid on the plane of the graphical element and then take the same path as
 * spatial polylines, while exact curves go one at a time through a generator.
 */
#include <STEPModelWG/STEPModelWG_PMIOutlineConverter.hpp>

#include <Algo/Algo_Curve.hpp>
#include <ModelData/ModelData_PMIConverterImpl.hpp>
#include <STEPWGGeom/STEPWGGeom_PolyConverter.hpp>
#include <STEPWGTopo/STEPWGTopo_GeneratorHelper.hpp>

namespace orvek::internal {

void STEPModelWG_PMIOutlineConverter::operator()(const ModelData_PMICurve2dOutline& outline)
{
    ConvertFlatOutline(outline);
}

void STEPModelWG_PMIOutlineConverter::operator()(const ModelData_PMIPoly2dOutline& outline)
{
    ConvertFlatOutline(outline);
}

void STEPModelWG_PMIOutlineConverter::operator()(const ModelData_PMIPolyOutline& outline)
{
    ConvertPolyLine(outline.LineSet());
}

void STEPModelWG_PMIOutlineConverter::operator()(const ModelData_PMICurveOutline& outline)
{
    const auto generator = STEPWGTopo_GeneratorHelper::CreateGenerator(myProduct.parameters);
    for (std::size_t i = 0; i < outline.NumberOfCurves(); ++i) {
        ModelData_Curve curve = outline.Curve(i);
        Algo_Curve::PreprocessCurve(curve, curve->FirstParameter(), curve->LastParameter());
        // A curve that yields no entity is reported under the name of the PMI and passed over, so
        // the other curves of the outline are still written.
        if (const auto entity = STEPWG_Helper::Paste(*generator, curve))
            myCurveSet->elements.push_back(entity);
        else
            myProduct.info.Add(Base_ExportError{{}, "A curve of an annotation cannot be written", myData.Name()});
    }
}

void STEPModelWG_PMIOutlineConverter::ConvertFlatOutline(const ModelData_PMIOutline& outline)
{
    // A flat outline relies on its graphical element having a plane, as nothing else here places
    // its points in space.
    ConvertPolyLine(ModelData_PMIConverterImpl::Convert(outline, myData.GraphicalElement().Plane().Plane()));
}

void STEPModelWG_PMIOutlineConverter::ConvertPolyLine(const ModelData_PolyLineSet& lines)
{
    for (std::size_t i = 0; i < lines.NumberOfPolyLines(); ++i) {
        const auto polyline = STEPSchema_Polyline::Create();
        // The vertices are handed over as a run that starts at the address of the first one, so
        // those of one polyline must lie next to each other in memory.
        STEPWGGeom_PolyConverter::ConvertPolyline({&lines.Coordinate(i, 0), lines.NumberOfVertices(i)}, *polyline,
                                                  myProduct.parameters.UnitCoef());
        myCurveSet->elements.push_back(polyline);
    }
}

} // namespace orvek::internal
