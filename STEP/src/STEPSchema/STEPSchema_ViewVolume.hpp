/*
 * Describes a camera's projection by its kind, a reference point, plane distances with clipping
 * switches and a window, which the macro lists in the order of their declaration.
 */
#pragma once

#include <STEPSchema/STEPSchema_CentralOrParallel.hpp>
#include <STEPSchema/STEPSchema_FoundedItem.hpp>

namespace orvek::internal {

//! The part of space that a camera sees, and its projection.
struct STEPSchema_ViewVolume : STEPSchema_FoundedItem
{
    STEPSchema_CentralOrParallel projection_type{};
    boost::intrusive_ptr<STEPSchema_CartesianPoint> projection_point;
    // Distances start at zero and the switches at false, so a new entity clips nothing until its
    // creator says so.
    double view_plane_distance = 0.0;
    double front_plane_distance = 0.0;
    bool front_plane_clipping = false;
    double back_plane_distance = 0.0;
    bool back_plane_clipping = false;
    bool view_volume_sides_clipping = false;
    boost::intrusive_ptr<STEPSchema_PlanarBox> view_window;

    STEPSCHEMA_ENTITY(ViewVolume, "VIEW_VOLUME", "VWVLM", (FoundedItem),
                      (projection_type, projection_point, view_plane_distance, front_plane_distance,
                       front_plane_clipping, back_plane_distance, back_plane_clipping, view_volume_sides_clipping,
                       view_window))
};

} // namespace orvek::internal
