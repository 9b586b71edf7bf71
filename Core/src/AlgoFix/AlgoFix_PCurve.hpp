#pragma once

#include <AlgoFix/AlgoFix_Loop.hpp>
#include <AlgoFix/AlgoFix_Projector.hpp>

namespace orvek::internal {

//! Finds the p-curves of one face's coedges. Each has the parameter of its 3D curve from the start, so that the edge
//! is same-parameter within the measured deviation.
class AlgoFix_PCurveMaker
{
public:
    //! \param original the surface for which the edges may carry p-curves from the file.
    //! \param precision how closely a p-curve follows a curve that lies exactly on the surface.
    AlgoFix_PCurveMaker(const AlgoFix_Surface& surface, AlgoFix_Projector& projector,
                        const Handle(Geom_Surface) & original, double precision)
        : mySurface(surface), myProjector(projector), myOriginal(original), myPrecision(precision)
    {
    }

    //! Sets the coedge's p-curve, spans and deviation. Fastest when the coedges come in the order of their loop.
    void Make(AlgoFix_Coedge& coedge);

private:
    bool TakeGiven(AlgoFix_Coedge& coedge, const Adaptor3d_Curve& curve, int detail) const;

    const AlgoFix_Surface& mySurface;
    AlgoFix_Projector& myProjector;
    Handle(Geom_Surface) myOriginal;
    double myPrecision;
    std::optional<gp_XY> myLastExit;
};

//! The coedge's p-curve in the period where its face has it, which on a surface that does not repeat itself beyond
//! its domain is the only place where it can be measured.
Handle(Geom2d_Curve) AlgoFix_ShiftedPCurve(const AlgoFix_Coedge& coedge);

//! The p-curve itself when it is defined from first to last, else a B-spline's copy that is stretched to that range.
Handle(Geom2d_Curve) AlgoFix_CoverRange(const Handle(Geom2d_Curve) & pcurve, double first, double last);

} // namespace orvek::internal
