#include <Algo/Algo_Surface.hpp>
#include <STEPWG/STEPWG_Drivers.hpp>
#include <STEPWG/STEPWG_Helper.hpp>
#include <STEPWGGeom/STEPWGGeom_FaceGeometry.hpp>
#include <STEPWGTopo/STEPWGTopo_GeneratorHelper.hpp>
#include <STEPWGTopo/STEPWGTopo_PCurveWriter.hpp>
#include <STEPWGTopo/STEPWGTopo_WireOrder.hpp>

#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

namespace orvek::internal {
namespace {

//! The face, forward or reversed, as it lies on its located surface. A location that mirrors turns the surface's normal
//! to the other side of the material.
TopoDS_Face Oriented(const TopoDS_Face& face)
{
    const bool isMirrored = face.Location().Transformation().IsNegative();
    const bool isReversed = (face.Orientation() == TopAbs_REVERSED) != isMirrored;
    return TopoDS::Face(face.Oriented(isReversed ? TopAbs_REVERSED : TopAbs_FORWARD));
}

bool WritesPCurves(const Base_GeneratorV2& generator)
{
    const auto* context = STEPWGTopo_GeneratorContext::Of(generator);
    return context && context->Parameters->WritePCurves;
}

void ConvertBounds(const TopoDS_Face& face, const STEPWGGeom_Surface& surface, const gp_Trsf2d& preprocessing,
                   STEPSchema_Face& entity, Base_GeneratorV2& generator)
{
    STEPWGTopo_FaceDriverContext context(generator, face);
    int number = 1;
    for (TopoDS_Iterator wires(face); wires.More(); wires.Next(), ++number) {
        const TopoDS_Shape& wire = wires.Value();
        auto bound =
            wire.ShapeType() == TopAbs_WIRE ? STEPWG_Helper::Paste<STEPSchema_FaceBound>(context, wire) : nullptr;
        if (!bound) {
            STEPWG_Helper::AddFailMessage(generator, wire, "Failed to convert wire %d", number);
            continue;
        }
        entity.bounds.push_back(std::move(bound));
        if (WritesPCurves(generator))
            STEPWGTopo_PCurveWriter(face, surface, preprocessing, context).Write(wire);
    }
}

} // namespace

template <>
STEPWG_DriverResult STEPWG_ShapeDriver<TopoDS_Face>::Convert(const TopoDS_Face& face, Base_GDriverContext& context)
{
    Base_GeneratorV2& generator = context.Generator();
    Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    if (!surface)
        return STEPWG_Helper::AddFailMessage(generator, face, "Face does not have surface");

    // The substitute for trimmed and offset geometry may be left-handed, as Open CASCADE's own equivalents can be.
    gp_Trsf2d substitution;
    if (!STEPWGGeom_FaceGeometry::FaceSurface(surface, face, substitution))
        generator.AddMessage(face, Message_Warning, "Surface written as it is, which no advanced face may lie on");

    bool isSurfaceReversed = false;
    gp_Trsf2d preprocessing;
    if (Algo_Surface::PreprocessSurface(surface, face, isSurfaceReversed, preprocessing))
        generator.AddMessage(face, Message_Info, "Surface has been preprocessed");
    preprocessing *= substitution;

    const auto written = STEPWG_Helper::Paste(generator, surface);
    if (!written)
        return STEPWG_Helper::AddFailMessage(generator, face, "Failed to convert surface");

    // Loops run round the normal of the face, which stays what it was when that of the surface is reversed.
    const TopoDS_Face oriented = Oriented(face);
    auto entity = STEPSchema_AdvancedFace::Create();
    ConvertBounds(oriented, *written, preprocessing, *entity, generator);
    if (entity->bounds.empty())
        return STEPWG_Helper::AddFailMessage(generator, face, "No wires converted");

    entity->face_geometry = written->entity;
    entity->same_sense = (oriented.Orientation() == TopAbs_REVERSED) == isSurfaceReversed;
    STEPWGTopo_GeneratorHelper::TransferSubshapeAttributes(face, entity, generator);
    return entity;
}

} // namespace orvek::internal
