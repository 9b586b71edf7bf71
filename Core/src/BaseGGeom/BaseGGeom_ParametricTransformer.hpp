#pragma once

#include <Base/Base_Export.hpp>

#include <Geom2d_Curve.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf2d.hxx>

namespace orvek::internal {

//! Maps the parameters of a source surface to those of the surface converted from it: U and V are scaled, and the
//! transformation then applies to the scaled pair.
class ORVEK_CORE_EXPORT BaseGGeom_ParametricTransformer
{
public:
    const gp_Trsf2d& Transformation() const { return myTransformation; }
    void SetTransformation(const gp_Trsf2d& transformation) { myTransformation = transformation; }

    double UScale() const { return myUScale; }
    double VScale() const { return myVScale; }
    void SetScales(double uScale, double vScale)
    {
        myUScale = uScale;
        myVScale = vScale;
    }

    //! Takes over the transformation and the scales of `other`, but not its flags.
    void CopyMapping(const BaseGGeom_ParametricTransformer& other)
    {
        SetTransformation(other.myTransformation);
        SetScales(other.myUScale, other.myVScale);
    }

    //! Whether the converted surface faces the opposite way to its source.
    bool IsReversed() const { return myReversed; }
    void SetReversed(bool reversed) { myReversed = reversed; }

    //! Whether the map is unknown, so that the source's p-curves are of no use.
    bool IgnoresPCurves() const { return myIgnoresPCurves; }
    void SetIgnoresPCurves(bool ignores) { myIgnoresPCurves = ignores; }

    gp_Pnt2d TransformPoint(const gp_Pnt2d& point) const;

    //! Replaces the handle by a new curve, the image of the old one, which is left unchanged. The image is exact but
    //! for an offset curve, which may have to be approximated; the handle becomes null when there is no image.
    void TransformPCurve(Handle(Geom2d_Curve) & curve) const;

    //! The same, and `first` and `last` become the parameters of the same two points on the new curve.
    void TransformPCurve(Handle(Geom2d_Curve) & curve, double& first, double& last) const;

private:
    gp_Trsf2d myTransformation;
    double myUScale = 1.0;
    double myVScale = 1.0;
    bool myReversed = false;
    bool myIgnoresPCurves = false;
};

} // namespace orvek::internal
