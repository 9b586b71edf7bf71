#pragma once

namespace orvek {

//! The kinds of representation of a part, as bits to be or-ed.
enum ModelData_RepresentationMask
{
    ModelData_RM_BRep = 1,
    ModelData_RM_Poly = 2,
    ModelData_RM_Any = ModelData_RM_BRep | ModelData_RM_Poly
};

//! Tells a writer which kinds of representation to take from a part that has no B-rep, or whose mesh is asked for.
class ModelData_RepresentationSelector
{
public:
    explicit ModelData_RepresentationSelector(int mask = ModelData_RM_Poly) : myMask(mask) {}

    //! Bits of ModelData_RepresentationMask.
    int Mask() const { return myMask; }

private:
    int myMask;
};

} // namespace orvek
