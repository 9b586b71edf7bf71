#pragma once

#include <Base/Base_GeneratorV2.hpp>
#include <STEPWGGeom/STEPWGGeom_Surface.hpp>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

namespace orvek::internal {

//! Adds the p-curves on one face to the entities of its edges, whose geometry becomes a SURFACE_CURVE or a SEAM_CURVE.
//! A p-curve that is missing or cannot be converted is left out.
class STEPWGTopo_PCurveWriter
{
public:
    //! `preprocessing` maps the parameters of the face's own surface to those of the one that was converted.
    STEPWGTopo_PCurveWriter(const TopoDS_Face& face, const STEPWGGeom_Surface& surface, const gp_Trsf2d& preprocessing,
                            Base_GDriverContext& context);

    //! The wire is oriented as it is seen through the face.
    void Write(const TopoDS_Shape& wire) const;

private:
    boost::intrusive_ptr<STEPSchema_Pcurve> CreatePCurve(const TopoDS_Edge& edge) const;
    void Attach(const boost::intrusive_ptr<STEPSchema_Pcurve>& pcurve, const TopoDS_Edge& edge,
                STEPSchema_EdgeCurve& entity) const;

    const TopoDS_Face& myFace;
    const STEPWGGeom_Surface& mySurface;
    BaseGGeom_ParametricTransformer myPreprocessing;
    Base_GDriverContext& myContext;
};

} // namespace orvek::internal
