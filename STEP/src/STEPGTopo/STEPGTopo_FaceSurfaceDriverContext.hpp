#pragma once

#include <Base/Base_GeneratorV2.hpp>
#include <STEPSchema/STEPSchema.hpp>

#include <Geom_Surface.hxx>

namespace orvek::internal {

//! Travels from a face through its bounds and loops to the oriented edges, which attach their p-curves with it.
class STEPGTopo_FaceSurfaceDriverContext final : public Base_GDriverContext
{
public:
    STEPGTopo_FaceSurfaceDriverContext(Base_GeneratorV2& generator, const STEPSchema_FaceSurface& face,
                                       Handle(Geom_Surface) surface)
        : Base_GDriverContext(generator), myFace(face), mySurface(std::move(surface))
    {
    }

    const STEPSchema_FaceSurface& Face() const { return myFace; }

    //! The face's own surface, which is a copy when other faces lie on the same entity.
    const Handle(Geom_Surface) & Surface() const { return mySurface; }

private:
    const STEPSchema_FaceSurface& myFace;
    Handle(Geom_Surface) mySurface;
};

} // namespace orvek::internal
