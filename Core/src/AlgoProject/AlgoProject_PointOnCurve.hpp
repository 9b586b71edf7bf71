#pragma once

#include <Base/Base_Export.hpp>

#include <Adaptor3d_Curve.hxx>

namespace orvek::internal {

class ORVEK_CORE_EXPORT AlgoProject_PointOnCurve
{
public:
    //! Finds the point of the curve nearest to `point`, returns its distance and writes its parameter. An end of the
    //! curve within `tolerance` is taken without a search. The work is bounded by the curve's number of spans.
    static double Perform(const Adaptor3d_Curve& curve, const gp_Pnt& point, double tolerance, double& parameter);

    //! The same for the nearest point in the neighbourhood of the given `parameter`.
    static double Refine(const Adaptor3d_Curve& curve, const gp_Pnt& point, double& parameter);
};

} // namespace orvek::internal
