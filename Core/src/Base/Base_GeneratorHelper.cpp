#include <Base/Base_GeneratorHelper.hpp>

#include <BRep_Tool.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

namespace orvek::internal {
namespace {

//! Fewer faces than this are converted before other threads have woken up.
constexpr std::size_t kMinFaces = 64;

void PasteGeometry(const TopoDS_Face& face, Base_GDriverContext& context)
{
    // Located geometry reaches the drivers as a transformed copy, for which nothing can be prepared.
    const auto paste = [&](const Handle(Standard_Transient) & geometry, const TopLoc_Location& location) {
        Handle(Standard_Transient) result;
        Base_Binder* binder = nullptr;
        if (location.IsIdentity())
            context.Generator().Paste(geometry, result, binder, context);
    };

    TopLoc_Location location;
    paste(BRep_Tool::Surface(face, location), location);

    // Of the two uses of an edge, one is forward.
    double first = 0.0, last = 0.0;
    for (TopExp_Explorer edges(face, TopAbs_EDGE); edges.More(); edges.Next())
        if (edges.Current().Orientation() == TopAbs_FORWARD)
            paste(BRep_Tool::Curve(TopoDS::Edge(edges.Current()), location, first, last), location);
}

} // namespace

void Base_GeneratorHelper::ApplyConcurrentConversion(Base_GeneratorV2& generator, const TopoDS_Shape& shape)
{
    std::vector<TopoDS_Face> faces;
    for (TopExp_Explorer explorer(shape, TopAbs_FACE); explorer.More(); explorer.Next())
        faces.push_back(TopoDS::Face(explorer.Current()));
    if (faces.size() < kMinFaces)
        return;

    Base_ParallelFor(generator.IsParallel(), faces.size(), [&](std::size_t i) {
        Base_GDriverContext context(generator);
        PasteGeometry(faces[i], context);
    });
}

} // namespace orvek::internal
