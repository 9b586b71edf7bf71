#include <STEPModelWG/STEPModelWG_PMIGraphicalElementConverter.hpp>

#include <Algo/Algo_Curve.hpp>
#include <ModelData/ModelData_PMIConverterImpl.hpp>
#include <STEPBase/STEPBase_PMINames.hpp>
#include <STEPWGGeom/STEPWGGeom_PolyConverter.hpp>
#include <STEPWGTopo/STEPWGTopo_GeneratorHelper.hpp>

namespace orvek::internal {
namespace {

using Converter = STEPModelWG_PMIGraphicalElementConverter;

constexpr STEPBase_PMINames::Row<ModelData_PMIType> kTypeNames[] = {
    {ModelData_PMIType::Note, "note"},
    {ModelData_PMIType::Dimension, "dimension"},
    {ModelData_PMIType::Tolerance, "tolerance"},
    {ModelData_PMIType::CoordinateSystem, "coordinate system"},
    {ModelData_PMIType::CenterLine, "center line"},
    {ModelData_PMIType::ReferenceGeometry, "reference geometry"},
    {ModelData_PMIType::MeasurementPoint, "measurement point"},
    {ModelData_PMIType::Datum, "datum"},
    {ModelData_PMIType::FeatureControlFrame, "feature control frame"},
    {ModelData_PMIType::Weld, "weld"},
    {ModelData_PMIType::SurfaceFinish, "surface finish"},
    {ModelData_PMIType::Section, "section"},
    {ModelData_PMIType::Undefined, "undefined"},
    {ModelData_PMIType::UserDefined, "user defined"},
};

template <class T>
boost::intrusive_ptr<T> CreateOccurrence(const Base_String& name, const STEPSchema_StyledItemTarget& curves)
{
    auto occurrence = T::Create();
    occurrence->name = name;
    occurrence->item = curves;
    return occurrence;
}

} // namespace

Converter::STEPModelWG_PMIGraphicalElementConverter(const ModelData_PMIData& data,
                                                    const STEPModelWG_ProductContext& product)
    : myData(data), myProduct(product), myCurveSet(STEPSchema_GeometricCurveSet::Create())
{
    myCurveSet->name = NameOf(kTypeNames, data.Type());
}

boost::intrusive_ptr<STEPSchema_RepresentationItem>
Converter::CreateAnnotation(const ModelData_PMIData& data, const STEPModelWG_ProductContext& product)
{
    Converter converter(data, product);
    for (const auto& component : ModelData_PMIGraphicalElement::ComponentIterator(data.GraphicalElement()))
        component.Accept(converter);

    const Base_String name = data.Name().ToUTF8();
    if (!product.IsAP242())
        return CreateOccurrence<STEPSchema_AnnotationOccurrence>(name, converter.myCurveSet);

    const auto callout = STEPSchema_DraughtingCallout::Create();
    callout->name = name;
    callout->contents = {CreateOccurrence<STEPSchema_AnnotationCurveOccurrence>(name, converter.myCurveSet)};
    return callout;
}

void Converter::operator()(const ModelData_PMITextComponent& component)
{
    component.Outline().Accept(*this);
}

void Converter::operator()(const ModelData_PMIOutlinedComponent& component)
{
    component.Outline().Accept(*this);
}

void Converter::operator()(const ModelData_PMICurve2dOutline& outline)
{
    ConvertFlatOutline(outline);
}

void Converter::operator()(const ModelData_PMIPoly2dOutline& outline)
{
    ConvertFlatOutline(outline);
}

void Converter::operator()(const ModelData_PMIPolyOutline& outline)
{
    ConvertPolyLine(outline.LineSet());
}

void Converter::operator()(const ModelData_PMICurveOutline& outline)
{
    const auto generator = STEPWGTopo_GeneratorHelper::CreateGenerator(myProduct.parameters);
    for (std::size_t i = 0; i < outline.NumberOfCurves(); ++i) {
        ModelData_Curve curve = outline.Curve(i);
        Algo_Curve::PreprocessCurve(curve, curve->FirstParameter(), curve->LastParameter());
        if (const auto entity = STEPWG_Helper::Paste(*generator, curve))
            myCurveSet->elements.push_back(entity);
        else
            myProduct.info.Add(Base_ExportError{{}, "A curve of an annotation cannot be written", myData.Name()});
    }
}

void Converter::ConvertFlatOutline(const ModelData_PMIOutline& outline)
{
    ConvertPolyLine(ModelData_PMIConverterImpl::Convert(outline, myData.GraphicalElement().Plane().Plane()));
}

void Converter::ConvertPolyLine(const ModelData_PolyLineSet& lines)
{
    for (std::size_t i = 0; i < lines.NumberOfPolyLines(); ++i) {
        const auto polyline = STEPSchema_Polyline::Create();
        STEPWGGeom_PolyConverter::ConvertPolyline({&lines.Coordinate(i, 0), lines.NumberOfVertices(i)}, *polyline,
                                                  myProduct.parameters.UnitCoef());
        myCurveSet->elements.push_back(polyline);
    }
}

} // namespace orvek::internal
