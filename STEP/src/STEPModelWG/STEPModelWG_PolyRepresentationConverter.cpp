/*
 * Writes each triangle as a planar face and gathers the faces of a triangle set in one closed
 * shell, the outer shell of a faceted B-rep. The B-reps of a representation share one shape
 * representation. Null results travel upwards: a triangle without a plane gives no face, a set
 * without faces no B-rep, and a list without B-reps no representation. Styles go into the part's
 * context, for the presentation to be made later.
 */
#include <STEPModelWG/STEPModelWG_PolyRepresentationConverter.hpp>

#include <Base/Base_ProgressScope.hpp>
#include <STEP/STEP_WriterParametersImpl.hpp>
#include <STEPModelWG/STEPModelWG_Entities.hpp>
#include <STEPWG/STEPWG_AppearanceHelper.hpp>
#include <STEPWG/STEPWG_Helper.hpp>

#include <gp_Ax2.hxx>

#include <array>
#include <cmath>

namespace orvek::internal {
namespace {

using Triangle = std::array<gp_XYZ, 3>;

//! Null for a triangle without an area.
boost::intrusive_ptr<STEPSchema_Plane> MakePlane(const Triangle& corners, double unitCoef)
{
    // The normal follows the order of the corners by the right-hand rule. For (0,0,0), (1,0,0),
    // (0,1,0) the side is (1,0,0), the normal (0,0,1) and the third axis (0,1,0). Three corners on
    // a line give a zero normal and hence null; NaN or infinite values fail the same test.
    const gp_XYZ side = corners[1] - corners[0];
    const gp_XYZ normal = side.Crossed(corners[2] - corners[0]);
    // The frame is made of these three, and none of them may vanish or overflow when it is squared.
    for (const gp_XYZ& axis : {side, normal, normal.Crossed(side)})
        if (!std::isnormal(axis.SquareModulus()))
            return nullptr;

    auto plane = STEPSchema_Plane::Create();
    plane->position = STEPWG_Helper::CreateAxis2Placement3d(gp_Ax2(corners[0], normal, side), unitCoef);
    return plane;
}

boost::intrusive_ptr<STEPSchema_FaceSurface> MakeFace(const Triangle& corners, double unitCoef)
{
    // Comes first, so that a rejected triangle creates no loop or points.
    const auto plane = MakePlane(corners, unitCoef);
    if (!plane)
        return nullptr;

    const auto loop = STEPSchema_PolyLoop::Create();
    loop->polygon.reserve(corners.size());
    for (const gp_XYZ& corner : corners)
        loop->polygon.push_back(STEPWG_Helper::CreateCartesianPoint(corner, unitCoef));

    const auto bound = STEPSchema_FaceOuterBound::Create();
    bound->bound = loop;
    // True here and for same_sense, since the loop and the plane's normal both follow the corner
    // order.
    bound->orientation = true;

    auto face = STEPSchema_FaceSurface::Create();
    face->bounds = {bound};
    face->face_geometry = plane;
    face->same_sense = true;
    return face;
}

} // namespace

boost::intrusive_ptr<STEPSchema_FacetedBrepShapeRepresentation>
STEPModelWG_PolyRepresentationConverter::ConvertPolyRepresentation(
    const ModelData_PolyRepresentation& representation) const
{
    const ModelData_PolyShapeList& shapes = representation.Get();
    Base_ProgressScope progress(myStatus);
    progress.SetRange(0, static_cast<double>(shapes.Size()));

    STEPModelWG_Items breps;
    for (const ModelData_PolyVertexSet& shape : shapes) {
        const Base_ProgressScope step(progress, 1);
        if (auto brep = ConvertTriangleSet(shape.As<ModelData_IndexedTriangleSet>()))
            breps.push_back(std::move(brep));
    }
    if (breps.empty())
        return nullptr;

    // An instance moves the component's default placement, which ISO 10303-43 wants among the component's items.
    breps.push_back(STEPWG_Helper::DefaultAxis2Placement3d(false));
    return STEPModelWG::CreateRepresentation<STEPSchema_FacetedBrepShapeRepresentation>(
        std::move(breps), myContext.RepresentationContext);
}

boost::intrusive_ptr<STEPSchema_FacetedBrep>
STEPModelWG_PolyRepresentationConverter::ConvertTriangleSet(const ModelData_IndexedTriangleSet& triangles) const
{
    const double unitCoef = myContext.Parameters->UnitCoef();
    const auto shell = STEPSchema_ClosedShell::Create();
    // Cancelling only ends the loop, and the faces made so far still form a B-rep. Callers have to
    // check for cancellation themselves, as MapParts does before it uses the shapes.
    for (std::size_t i = 0; i < triangles.NumberOfFaces() && !myStatus.WasCanceled(); ++i) {
        const Triangle corners = {triangles.Coordinate(i, 0).XYZ(), triangles.Coordinate(i, 1).XYZ(),
                                  triangles.Coordinate(i, 2).XYZ()};
        if (auto face = MakeFace(corners, unitCoef))
            shell->cfs_faces.push_back(std::move(face));
    }
    // ISO 10303-42 wants at least one face in a shell.
    if (shell->cfs_faces.empty())
        return nullptr;

    auto brep = STEPSchema_FacetedBrep::Create();
    brep->outer = shell;
    StyleTriangleSet(triangles, brep);
    return brep;
}

void STEPModelWG_PolyRepresentationConverter::StyleTriangleSet(
    const ModelData_IndexedTriangleSet& triangles, const boost::intrusive_ptr<STEPSchema_FacetedBrep>& brep) const
{
    // A set's own appearance wins over the part's style, which is null for a part without a
    // colour.
    const ModelData_Appearance appearance = triangles.Appearance();
    myContext.ItemStyles.Insert(brep, appearance.IsNull() ? myContext.Style
                                                          : STEPWG_AppearanceHelper::CreateSurfaceStyle(appearance));
}

} // namespace orvek::internal
