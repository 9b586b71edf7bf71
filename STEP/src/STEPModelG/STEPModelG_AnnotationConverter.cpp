#include <STEPModelG/STEPModelG_AnnotationConverter.hpp>

#include <BaseGGeom/BaseGGeom_Curve.hpp>
#include <BaseGGeom/BaseGGeom_Surface.hpp>
#include <STEPG/STEPG_Helper.hpp>
#include <STEPGGeom/STEPGGeom_Helper.hpp>
#include <STEPGGeom/STEPGGeom_PolyConverter.hpp>
#include <STEPModelG/STEPModelG_PMITableProvider.hpp>

#include <Geom_Plane.hxx>

namespace orvek::internal {
namespace {

//! The element itself if it is an annotation occurrence, or those in it if it is a callout.
Base_Vector<const STEPSchema_AnnotationOccurrence*> OccurrencesOf(const STEPSchema_RepresentationItem& element)
{
    Base_Vector<const STEPSchema_AnnotationOccurrence*> occurrences;
    Base_Vector<const STEPSchema_BaseEntity*> pending{&element};
    STEPModelG_EntitySet seen;
    while (!pending.empty()) {
        const STEPSchema_BaseEntity* entity = pending.back();
        pending.pop_back();
        if (!seen.insert(entity).second)
            continue;

        if (const auto* occurrence = STEPSchema_As<STEPSchema_AnnotationOccurrence>(entity))
            occurrences.push_back(occurrence);
        else if (const auto* callout = STEPSchema_As<STEPSchema_DraughtingCallout>(entity))
            for (auto content = callout->contents.rbegin(); content != callout->contents.rend(); ++content)
                pending.push_back(STEPSchema_As<STEPSchema_BaseEntity>(*content));
    }
    return occurrences;
}

//! False when some of the data are damaged, and were left out.
bool ConvertTessellation(const STEPSchema_TessellatedItem& item, double scale, ModelData_PolyLineSet& lines,
                         ModelData_IndexedTriangleSet& triangles)
{
    if (const auto* set = STEPSchema_As<STEPSchema_TessellatedGeometricSet>(item))
        return STEPGGeom_PolyConverter::ConvertGeometricSet3D(*set, lines, triangles, scale);

    const auto* set = STEPSchema_Partial<STEPSchema_TessellatedGeometricSet>(item);
    const auto* repositioned = STEPSchema_Partial<STEPSchema_RepositionedTessellatedItem>(item);
    if (!set || !repositioned || !repositioned->location)
        return true;
    if (!STEPGGeom_Helper::HasValidLocation3D(*repositioned->location, scale))
        return false;

    const gp_Pln frame(STEPGGeom_Helper::ConvertAxis3D(*repositioned->location, scale));
    return STEPGGeom_PolyConverter::ConvertGeometricSet2D(*set, lines, triangles, frame, scale);
}

ModelData_PMIOutline Join(const ModelData_PMIOutline& first, const ModelData_PMIOutline& second)
{
    if (first.IsNull() || second.IsNull())
        return first.IsNull() ? second : first;

    ModelData_PMICompositeOutline both;
    both.Append(first);
    both.Append(second);
    return both;
}

} // namespace

void STEPModelG_AnnotationConverter::ConvertAnnotationPlane(const STEPSchema_AnnotationPlane& plane)
{
    if (!plane.elements || plane.elements->empty() || !myConvertedPlanes.insert(&plane).second)
        return;

    const auto pasted = STEPG_Helper::PasteEntity(myGenerator, plane.item.Entity());
    if (!pasted) {
        const auto* item = STEPSchema_As<STEPSchema_BaseEntity>(plane.item);
        return Fail(item ? *item : plane, "Failed to convert annotation plane");
    }

    ModelData_PMIPlane pmiPlane;
    if (const auto surface = Handle(BaseGGeom_Surface)::DownCast(pasted))
        if (const auto flat = Handle(Geom_Plane)::DownCast(surface->Surface()))
            pmiPlane = ModelData_PMIPlane(flat->Pln(), plane.name);
    myTable.AddPlane(pmiPlane);

    for (const auto& entry : *plane.elements)
        if (const auto* element = STEPSchema_As<STEPSchema_RepresentationItem>(entry))
            ConvertAnnotation(*element, pmiPlane);
}

void STEPModelG_AnnotationConverter::ConvertAnnotation(const STEPSchema_RepresentationItem& element,
                                                       const ModelData_PMIPlane& plane)
{
    if (!myContext.Find(element).IsNull())
        return;

    ModelData_PMIGraphicalElement graphics = ConvertElement(element);
    graphics.SetPlane(plane);
    ModelData_PMIData data(STEPModelG_PMITableProvider::PMITypeFromName(element.name), element.name);
    data.SetGraphicalElement(graphics);
    myTable.Add(data);
    myContext.Add(element, data);
}

ModelData_PMIGraphicalElement
STEPModelG_AnnotationConverter::ConvertElement(const STEPSchema_RepresentationItem& element)
{
    auto graphics = ModelData_PMIGraphicalElement::Create();
    for (const auto* occurrence : OccurrencesOf(element)) {
        if (STEPSchema_As<STEPSchema_TessellatedAnnotationOccurrence>(occurrence)) {
            if (const auto* tessellation = STEPSchema_As<STEPSchema_TessellatedItem>(occurrence->item))
                AddTessellation(*tessellation, graphics);
        } else if (const auto* curves = STEPSchema_As<STEPSchema_GeometricCurveSet>(occurrence->item)) {
            AddCurves(*curves, graphics);
        }
    }
    return graphics;
}

void STEPModelG_AnnotationConverter::AddCurves(const STEPSchema_GeometricCurveSet& set,
                                               ModelData_PMIGraphicalElement& element)
{
    ModelData_PolyLineSet lines;
    ModelData_PMICurveOutline curves;
    for (const auto& entry : set.elements) {
        const auto curve = STEPSchema_Cast<STEPSchema_Curve>(entry);
        if (!curve)
            continue;

        // A composite curve converts to a wire and a 2D curve to a p-curve. An outline can hold neither.
        bool isConverted = false;
        if (const auto* polyline = STEPSchema_As<STEPSchema_Polyline>(curve)) {
            isConverted = STEPGGeom_PolyConverter::ConvertPolyline(*polyline, lines, myGenerator.UnitCoef());
        } else if (const auto result = STEPG_Helper::PasteEntity<BaseGGeom_Curve>(myGenerator, curve)) {
            curves.Append(result->Curve());
            isConverted = true;
        }
        if (!isConverted)
            Fail(*curve, "Failed to convert curve");
    }

    const auto outline = Join(lines.IsEmpty() ? ModelData_PMIPolyOutline() : ModelData_PMIPolyOutline(lines), curves);
    if (!outline.IsNull())
        element.AddComponent(ModelData_PMIOutlinedComponent(outline));
}

void STEPModelG_AnnotationConverter::AddTessellation(const STEPSchema_TessellatedItem& item,
                                                     ModelData_PMIGraphicalElement& element) const
{
    ModelData_PolyLineSet lines;
    ModelData_IndexedTriangleSet triangles;
    if (!ConvertTessellation(item, myGenerator.UnitCoef(), lines, triangles))
        Fail(item, "Invalid data");

    if (!lines.IsEmpty())
        element.AddComponent(ModelData_PMIOutlinedComponent(ModelData_PMIPolyOutline(lines)));
    if (!triangles.IsEmpty())
        element.AddComponent(ModelData_PMITriangulatedComponent(triangles));
}

void STEPModelG_AnnotationConverter::Fail(const STEPSchema_BaseEntity& entity, const char* text) const
{
    STEPG_Helper::AddFailMessage(myGenerator, STEPSchema_Cast<STEPSchema_BaseEntity>(entity), text);
}

} // namespace orvek::internal
