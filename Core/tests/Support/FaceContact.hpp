#pragma once

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

#include <cstddef>
#include <optional>
#include <vector>

namespace orvek::test {

//! How a change moves the points of the p-curves that it moves: by `amount` times `Push`, which is the same for every
//! point of a shift, grows with the distance from the centre of a scaling by 1 + amount, and follows the share of one
//! pole in each point of a bend.
struct FaceMotion
{
    enum class Kind
    {
        Shift,
        Scale,
        Bend
    };

    Kind kind = Kind::Shift;
    gp_Vec2d direction;                //!< of a shift, or of the pole of a bend
    gp_Pnt2d centre;                   //!< of a scaling
    Handle(Geom2d_BSplineCurve) share; //!< of a bend: the bent curve with the pole at (1, 0) and the others at 0

    gp_Vec2d Push(double parameter, const gp_Pnt2d& point) const;

    //! Whether the moving p-curves keep their places among themselves, as they do in a shift or a scaling.
    bool IsRigid() const { return kind != Kind::Bend; }
};

//! A p-curve of a face as the search follows it. Strands that share a vertex meet there by design.
struct FaceStrand
{
    Handle(Geom2d_Curve) curve;
    double first = 0.0;
    double last = 0.0;
    const void* start = nullptr; //!< the vertex at `first`
    const void* end = nullptr;   //!< the vertex at `last`
    bool moves = false;
};

//! Where a moving strand first touches another strand or itself.
struct FaceContact
{
    double amount = 0.0;
    std::size_t strand = 0; //!< a moving one
    double parameter = 0.0; //!< on it
    std::size_t other = 0;
};

//! The least amount in (0, most] at which a moving strand touches or crosses another one, or itself, found on polygons
//! of the strands that are sampled ever more finely round the contact until they stray from their curves by no more
//! than `precision`; none where the strands meet before they move or not until after `most`.
std::optional<FaceContact> FindContact(const std::vector<FaceStrand>& strands, const FaceMotion& motion, double most,
                                       double precision);

} // namespace orvek::test
