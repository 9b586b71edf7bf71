#pragma once

#include <AlgoFix/AlgoFix_Surface.hpp>

#include <array>
#include <optional>

namespace orvek::internal {

//! The point of a surface that is nearest to a point in space.
struct ORVEK_CORE_EXPORT AlgoFix_Foot
{
    gp_XY uv;
    double distance = 0.0;
    gp_Pnt point;
    gp_Vec du, dv;

    //! The change of parameters that comes nearest to the given move in space.
    gp_XY Step(const gp_Vec& move) const;
};

//! Projects points onto a surface: in closed form where there is one, else by Newton's method from a guess, and by
//! a search over the whole surface only where the guess leads nowhere.
class ORVEK_CORE_EXPORT AlgoFix_Projector
{
public:
    explicit AlgoFix_Projector(const AlgoFix_Surface& surface) : mySurface(surface) {}

    //! The foot that is reached from the guess, in the guess's period.
    AlgoFix_Foot Near(const gp_Pnt& point, const gp_XY& guess) const;

    //! As Near, but looks elsewhere when there is no guess or its foot is farther away than expected.
    AlgoFix_Foot Find(const gp_Pnt& point, const std::optional<gp_XY>& guess, double expected);

    //! The surface at the parameters, taken into the domain where it does not repeat itself, with its distance from
    //! the point.
    AlgoFix_Foot Evaluate(const gp_Pnt& point, const gp_XY& uv) const;

private:
    struct Seed
    {
        gp_XY uv;
        gp_Pnt point;
        gp_Vec ruling; //!< the unit direction of the surface's straight lines when they are infinite, else zero
    };

    gp_XY StepWithinDomain(const AlgoFix_Foot& foot, const gp_Pnt& point) const;
    double Turning(int axis) const;
    void TryOtherTurns(const gp_Pnt& point, double expected, std::optional<AlgoFix_Foot>& best);
    std::vector<double> SeedLevels(int axis, bool dense) const;
    const std::vector<Seed>& Seeds(bool dense);
    void Search(const gp_Pnt& point, bool dense, double expected, std::optional<AlgoFix_Foot>& best);

    const AlgoFix_Surface& mySurface;
    std::array<std::vector<Seed>, 2> mySeeds;               //!< coarse and dense, made on first use
    mutable std::array<std::optional<double>, 2> myTurning; //!< along each parameter, found on first use
};

} // namespace orvek::internal
