/*
 * Compares distances around a vertex with fixed shares of its tolerance, for points that the
 * caller passes in or that the vertex itself stores. The tests share no state and need no order.
 */
#include <AlgoFix/AlgoFix_VertexCheck.hpp>

#include <BRep_PointRepresentation.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>

#include <algorithm>

namespace orvek::internal::AlgoFix_VertexCheck {

bool Holds(const TopoDS_Vertex& vertex, const gp_Pnt& point)
{
    // At a tolerance of 0.01, a point 0.009 away holds and one 0.0097 away does not.
    return BRep_Tool::Pnt(vertex).Distance(point) <= kMeasuredShare * BRep_Tool::Tolerance(vertex);
}

bool KeepsToItsPoints(const TopoDS_Vertex& vertex)
{
    const auto& data = static_cast<const BRep_TVertex&>(*vertex.TShape());
    for (const Handle(BRep_PointRepresentation) & point : data.Points()) {
        gp_Pnt place;
        if (point->IsPointOnCurve())
            place = point->Curve()->Value(point->Parameter());
        else if (point->IsPointOnCurveOnSurface()) {
            const gp_Pnt2d uv = point->PCurve()->Value(point->Parameter());
            place = point->Surface()->Value(uv.X(), uv.Y());
        } else if (point->IsPointOnSurface())
            place = point->Surface()->Value(point->Parameter(), point->Parameter2());
        else
            continue;
        // Both sides leave out the vertex's own location, so they are compared in the same frame.
        if (place.Transformed(point->Location().Transformation()).Distance(data.Pnt()) >
            kMeasuredShare * data.Tolerance())
            return false;
    }
    // A vertex that stores no points passes too.
    return true;
}

bool Covers(const gp_Pnt& vertex, double tolerance, const gp_Pnt& end, const gp_Pnt& start, const gp_Pnt& contact,
            const gp_Pnt& onCurve)
{
    // At a tolerance of 0.01, a contact 0.008 from `end` fails, though 0.008 from the vertex would
    // do.
    return std::max(contact.Distance(vertex), onCurve.Distance(vertex)) <= kMeasuredShare * tolerance &&
           std::max(contact.Distance(end), contact.Distance(start)) <= kSureShare * tolerance;
}

} // namespace orvek::internal::AlgoFix_VertexCheck
