/*
 * Bounds a basis curve by two trims, a direction flag and a preference between the forms of trim.
 */
#pragma once

#include <STEPSchema/STEPSchema_BoundedCurve.hpp>
#include <STEPSchema/STEPSchema_TrimmingPreference.hpp>
#include <STEPSchema/STEPSchema_TrimmingSelect.hpp>

namespace orvek::internal {

//! The part of a curve between two points or parameters.
struct STEPSchema_TrimmedCurve : STEPSchema_BoundedCurve
{
    boost::intrusive_ptr<STEPSchema_Curve> basis_curve;
    // A list, since one end may be given both as a point and as a parameter.
    Base_Vector<STEPSchema_TrimmingSelect> trim_1;
    Base_Vector<STEPSchema_TrimmingSelect> trim_2;
    // True when the trimmed part runs in the direction of the basis curve.
    bool sense_agreement = false;
    STEPSchema_TrimmingPreference master_representation{};

    STEPSCHEMA_ENTITY(TrimmedCurve, "TRIMMED_CURVE", "TRMCRV", (BoundedCurve),
                      (basis_curve, trim_1, trim_2, sense_agreement, master_representation))
};

} // namespace orvek::internal
