#pragma once

#include <Base/Base_Export.hpp>

#include <GeomAdaptor_Surface.hxx>
#include <gp_Ax3.hxx>
#include <gp_XY.hxx>

#include <optional>
#include <vector>

namespace orvek::internal {

//! The parameter directions, numbered as `gp_XY::Coord` numbers them.
constexpr int kAxisU = 1;
constexpr int kAxisV = 2;

constexpr int OtherAxis(int axis)
{
    return kAxisU + kAxisV - axis;
}

//! A side of the parameter domain that is a single point in space: an apex, or the pole of a sphere.
struct AlgoFix_Pole
{
    gp_Pnt point;
    int axis = kAxisV;  //!< the parameter that is constant along the side
    double level = 0.0; //!< its value
    bool isUpper = false;
    double extent = 0.0; //!< how far the side strays from the point

    //! +1 or -1: the way in which a boundary runs along the side, so that the face lies on its left.
    double Heading() const { return (axis == kAxisV) == isUpper ? -1.0 : 1.0; }
};

//! The surface of one face with the shape of its parameter domain. Not for use by several threads.
class ORVEK_CORE_EXPORT AlgoFix_Surface
{
public:
    //! \param probes points of the face's boundary. Where a surface has two sheets (a cone, a torus without a hole)
    //! they choose the sheet, and the domain is that sheet's alone.
    //! \param tolerance how far apart two points may be and still count as one.
    AlgoFix_Surface(const Handle(Geom_Surface) & surface, const std::vector<gp_Pnt>& probes, double tolerance);

    const Handle(Geom_Surface) & Geometry() const { return myAdaptor.Surface(); }
    const GeomAdaptor_Surface& Adaptor() const { return myAdaptor; }
    gp_Pnt Value(const gp_XY& uv) const { return myAdaptor.Value(uv.X(), uv.Y()); }

    bool IsPlane() const { return myAdaptor.GetType() == GeomAbs_Plane; }
    bool IsElementary() const { return myAdaptor.GetType() <= GeomAbs_Torus; }

    //! Whether this is the spindle inside a torus without a hole. CAD systems disagree on where its normal points.
    bool IsSpindle() const { return myAdaptor.GetType() == GeomAbs_Torus && mySheet < 0.0; }

    double Min(int axis) const { return myMin.Coord(axis); }
    double Max(int axis) const { return myMax.Coord(axis); }

    //! Zero in a direction that is not periodic.
    double Period(int axis) const { return myPeriod.Coord(axis); }

    //! The whole periods nearest to the offset.
    gp_XY WholePeriods(const gp_XY& offset) const;

    //! Whether the parameters are in the domain or just outside it.
    bool IsNearDomain(const gp_XY& uv) const;

    const std::vector<AlgoFix_Pole>& Poles() const { return myPoles; }

    //! The pole at one end of a parameter's range, or null.
    const AlgoFix_Pole* Pole(int axis, bool isUpper) const;

    //! The pole at that end, or else the side there if it is narrow enough to be meant as one. For a face that needs
    //! a pole to be bounded.
    std::optional<AlgoFix_Pole> Tip(int axis, bool isUpper) const;

    //! Whether the surface encloses a space, as a sphere or a torus does.
    bool IsWatertight() const;

    //! The parameters of the point of an elementary surface that is nearest to the given one.
    gp_XY Invert(const gp_Pnt& point) const;

private:
    void SetUpCone(const std::vector<gp_Pnt>& probes);
    void SetUpTorus(const std::vector<gp_Pnt>& probes, double tolerance);
    void SetUpRevolvedLine(const std::vector<gp_Pnt>& probes, double tolerance);
    void FindCollapsedSides(double tolerance);
    std::optional<AlgoFix_Pole> CollapsedSide(int axis, bool isUpper, double tolerance, double ratio) const;
    void AddPole(int axis, double level, bool isUpper);
    gp_XYZ Local(const gp_Pnt& point) const;

    GeomAdaptor_Surface myAdaptor;
    gp_XY myMin, myMax, myPeriod;
    std::vector<AlgoFix_Pole> myPoles;

    gp_Ax3 myFrame;
    double myRadius = 0.0; //!< of a cone's reference circle or a torus's spine
    double mySheet = 1.0;  //!< -1 where the face lies beyond the axis
};

} // namespace orvek::internal
