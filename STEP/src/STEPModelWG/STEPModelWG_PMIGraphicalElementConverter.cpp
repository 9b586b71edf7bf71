/*
 * Gathers the outlines of one piece of PMI into a single curve set and wraps it in an annotation.
 * CreateAnnotation makes a converter for each call, so curves of different PMI do not mix, and
 * sends it through the components of the graphical element. The two overloads for text and
 * outlined components hand their outlines to the shared outline converter; other kinds fall
 * through to the inherited visitor.
 */
#include <STEPModelWG/STEPModelWG_PMIGraphicalElementConverter.hpp>

#include <STEPBase/STEPBase_PMINames.hpp>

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

// AP242 and the other schemas need different occurrence classes with the same content, hence the
// template.
template <class T>
boost::intrusive_ptr<T> CreateOccurrence(const Base_String& name, const STEPSchema_StyledItemTarget& curves)
{
    auto occurrence = T::Create();
    occurrence->name = name;
    occurrence->item = curves;
    return occurrence;
}

} // namespace

boost::intrusive_ptr<STEPSchema_RepresentationItem>
Converter::CreateAnnotation(const ModelData_PMIData& data, const STEPModelWG_ProductContext& product)
{
    Converter converter(data, product);
    // The component picks the overload by its actual kind. The loop has to finish before the curve
    // set is wrapped, as it is what feeds the outline converter.
    for (const auto& component : ModelData_PMIGraphicalElement::ComponentIterator(data.GraphicalElement()))
        component.Accept(converter);

    const auto& curves = converter.myOutlineConverter.GetGeomCurveSet();
    // The curve set is named after the kind of PMI, such as "weld", whereas the annotation around
    // it bears the name of the PMI itself.
    curves->name = NameOf(kTypeNames, data.Type());

    const Base_String name = data.Name().ToUTF8();
    if (!product.IsAP242())
        return CreateOccurrence<STEPSchema_AnnotationOccurrence>(name, curves);

    const auto callout = STEPSchema_DraughtingCallout::Create();
    callout->name = name;
    // The callout and the occurrence inside it get the same name, so the name is found at either
    // level.
    callout->contents = {CreateOccurrence<STEPSchema_AnnotationCurveOccurrence>(name, curves)};
    return callout;
}

void Converter::operator()(const ModelData_PMITextComponent& component)
{
    component.Outline().Accept(myOutlineConverter);
}

void Converter::operator()(const ModelData_PMIOutlinedComponent& component)
{
    component.Outline().Accept(myOutlineConverter);
}

} // namespace orvek::internal
