/*
 * Routes Open CASCADE objects to the drivers that write them as STEP entities, and passes a
 * shape's attributes on to its entity. Geometry is looked up by its dynamic type and shapes by
 * their shape type, in two tables that are built once and attached to each generator made here.
 * The table runs the matching driver and hands the entity back inside a transient wrapper. Face,
 * shell and solid drivers call back through TransferSubshapeAttributes, which reaches the part's
 * shared records by way of the generator's context.
 */
#include <STEPWGTopo/STEPWGTopo_GeneratorHelper.hpp>

#include <Base/Base_HandledObjectTransientWrapper.hpp>
#include <STEPWG/STEPWG_AppearanceHelper.hpp>
#include <STEPWG/STEPWG_Drivers.hpp>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

namespace orvek::internal {
namespace {

using Transient = Base_GeneratorV2::Transient;

// Mappers hand results on as Open CASCADE transients, so the entity travels inside a wrapper. A
// null entity must stay a null transient: wrapped, a failed conversion would look like a result.
Transient Wrap(STEPWG_DriverResult result)
{
    return result ? new Base_HandledObjectTransientWrapper(std::move(result)) : nullptr;
}

// Matches the exact dynamic type, so an object whose class merely derives from a listed one finds
// no driver. A new geometry driver has to be added to GeometryTable to be reached.
template <class... Classes>
class TransientTable final : public Base_GDriverApplier<Transient>
{
public:
    void Apply(const Transient& object, Transient& result, Base_GDriverContext& context) const override
    {
        // Open CASCADE keeps one descriptor for each class, so its address can serve as the key.
        // For an unlisted type the result is left as the caller passed it. The object is
        // dereferenced and must not be null.
        if (const auto driver = myDrivers.find(object->DynamicType().get()); driver != myDrivers.end())
            result = Wrap(driver->second(*object, context.Generator()));
    }

private:
    using Driver = STEPWG_DriverResult (*)(const Standard_Transient&, Base_GeneratorV2&);

    // Gives the drivers of different classes one signature, so that their addresses fit in one
    // map. The static cast relies on the lookup, which pairs this instance only with objects whose
    // dynamic type is exactly T.
    template <class T>
    static STEPWG_DriverResult Convert(const Standard_Transient& object, Base_GeneratorV2& generator)
    {
        return STEPWG_TransientDriver<T>::Convert(static_cast<const T&>(object), generator);
    }

    // The pack expands to one entry for each class; Geom_Plane's descriptor, for instance, leads
    // to Convert<Geom_Plane>. The map is const once built, so threads that paste geometry at the
    // same time only read it.
    const boost::unordered_flat_map<const Standard_Type*, Driver> myDrivers = {
        {Classes::get_type_descriptor().get(), &Convert<Classes>}...};
};

using GeometryTable =
    TransientTable<Geom_BSplineSurface, Geom_ConicalSurface, Geom_CylindricalSurface, Geom_OffsetSurface, Geom_Plane,
                   Geom_RectangularTrimmedSurface, Geom_SphericalSurface, Geom_SurfaceOfLinearExtrusion,
                   Geom_SurfaceOfRevolution, Geom_ToroidalSurface, Geom_BSplineCurve, Geom2d_BSplineCurve, Geom_Circle,
                   Geom2d_Circle, Geom_Ellipse, Geom2d_Ellipse, Geom_Line, Geom2d_Line, Geom_OffsetCurve,
                   Geom2d_OffsetCurve, Geom_TrimmedCurve, Geom2d_TrimmedCurve>;

class ShapeTable final : public Base_GDriverApplier<TopoDS_Shape>
{
public:
    void Apply(const TopoDS_Shape& shape, Transient& result, Base_GDriverContext& context) const override
    {
        // Assigned in every case, so an unsupported shape sets the result to null, unlike an
        // unlisted type in TransientTable.
        result = Wrap(Convert(shape, context));
    }

private:
    static STEPWG_DriverResult Convert(const TopoDS_Shape& shape, Base_GDriverContext& context)
    {
        switch (shape.ShapeType()) {
        case TopAbs_VERTEX:
            return STEPWG_ShapeDriver<TopoDS_Vertex>::Convert(TopoDS::Vertex(shape), context);
        case TopAbs_EDGE:
            return STEPWG_ShapeDriver<TopoDS_Edge>::Convert(TopoDS::Edge(shape), context);
        case TopAbs_WIRE:
            return STEPWG_ShapeDriver<TopoDS_Wire>::Convert(TopoDS::Wire(shape), context);
        case TopAbs_FACE:
            return STEPWG_ShapeDriver<TopoDS_Face>::Convert(TopoDS::Face(shape), context);
        case TopAbs_SHELL:
            return STEPWG_ShapeDriver<TopoDS_Shell>::Convert(TopoDS::Shell(shape), context);
        case TopAbs_SOLID:
            return STEPWG_ShapeDriver<TopoDS_Solid>::Convert(TopoDS::Solid(shape), context);
        // Compounds and compsolids have no driver in this table.
        default:
            return nullptr;
        }
    }
};

//! A compound is styled like the first shape in it.
STEPWG_AppearanceHelper::Style CreateStyle(TopoDS_Shape shape, const ModelData_Appearance& appearance)
{
    // Nested compounds are followed down their first children: a compound that holds a compound of
    // edges ends at an edge and takes a curve style. An empty compound stops the loop as it is and
    // gets no style from the switch. The shape is a by-value parameter because the loop overwrites
    // it.
    while (shape.ShapeType() == TopAbs_COMPOUND && shape.NbChildren() > 0)
        shape = TopoDS_Iterator(shape).Value();

    switch (shape.ShapeType()) {
    case TopAbs_SOLID:
    case TopAbs_SHELL:
    case TopAbs_FACE:
        return STEPWG_AppearanceHelper::CreateSurfaceStyle(appearance);
    case TopAbs_WIRE:
    case TopAbs_EDGE:
        return STEPWG_AppearanceHelper::CreateCurveStyle(appearance);
    case TopAbs_VERTEX:
        return STEPWG_AppearanceHelper::CreatePointStyle(appearance);
    default:
        return nullptr;
    }
}

} // namespace

STEPWGTopo_GeneratorHelper::Generator STEPWGTopo_GeneratorHelper::CreateGenerator(
    const STEP_WriterParametersImpl& parameters, const std::shared_ptr<Base_RWInfo>& info,
    const std::shared_ptr<STEPWGTopo_GeneratorContext>& context, const Base_UTF16String& name)
{
    auto generator =
        Base_GeneratorV2::Create(parameters.Parallel, parameters.UnitCoef(), parameters.AngleCoef(), info, context);
    generator->AddTransientMapper(TransientDrivers());
    // The driver tables are shared, but the error saver is new for each generator and tied to its
    // info.
    generator->AddShapeMapper(ShapeDrivers(), name, Base_MakeShared<Base_ExportErrorSaver>(info));
    return generator;
}

STEPWGTopo_GeneratorHelper::Generator
STEPWGTopo_GeneratorHelper::CreateGenerator(const STEP_WriterParametersImpl& parameters)
{
    // With no context, STEPWGTopo_GeneratorContext::Of gives null, so drivers run by this
    // generator transfer no attributes and write no p-curves.
    return CreateGenerator(parameters, nullptr, nullptr, {});
}

const Base_GeneratorV2::Applier<Transient>& STEPWGTopo_GeneratorHelper::TransientDrivers()
{
    // A local static is initialised once even if several threads get here together, and the table
    // has no state that Apply changes.
    static const Base_GeneratorV2::Applier<Transient> drivers = std::make_shared<GeometryTable>();
    return drivers;
}

const Base_GeneratorV2::Applier<TopoDS_Shape>& STEPWGTopo_GeneratorHelper::ShapeDrivers()
{
    static const Base_GeneratorV2::Applier<TopoDS_Shape> drivers = std::make_shared<ShapeTable>();
    return drivers;
}

void STEPWGTopo_GeneratorHelper::TransferShapeAttributes(const TopoDS_Shape& shape, const Item& item,
                                                         const STEPWGTopo_GeneratorContext& context)
{
    const ModelData_BRepRepresentation& representation = context.Representation;

    // An unnamed shape leaves the item's name as it was.
    if (const Base_UTF16String& name = representation.Name(shape); !name.IsEmpty())
        item->name = name.ToUTF8();

    if (const ModelData_Appearance appearance = representation.Appearance(shape); !appearance.IsNull())
        context.ItemStyles->Insert(item, CreateStyle(shape, appearance));

    // The layer records are shared by all bodies of the part, so the body's index goes along to
    // tell whose item this is.
    for (const ModelData_Layer& layer : ModelData_BRepRepresentation::LayerIterator(shape, representation))
        context.LayerItems->Append(layer, item, context.BodyIndex);

    if (context.Parameters->WritePMI)
        for (const ModelData_PMIData& data : ModelData_BRepRepresentation::PMIDataIterator(shape, representation))
            context.ShapeItems->Append(data, item, context.BodyIndex);
}

void STEPWGTopo_GeneratorHelper::TransferSubshapeAttributes(const TopoDS_Shape& shape, const Item& item,
                                                            const Base_GeneratorV2& generator)
{
    // IsSame ignores orientation, so the body's shape is recognised even when it is met reversed.
    // Without this test its attributes would be recorded for the driver's item too.
    const auto* context = STEPWGTopo_GeneratorContext::Of(generator);
    if (context && !shape.IsSame(context->BodyShape))
        TransferShapeAttributes(shape, item, *context);
}

} // namespace orvek::internal
