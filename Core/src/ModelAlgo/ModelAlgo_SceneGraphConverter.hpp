#pragma once

#include <ModelAlgo/ModelAlgo_BRepMesherParameters.hpp>
#include <ModelData/ModelData_Part.hpp>

namespace orvek {

//! Derives one kind of representation of a part from the other and adds it to the part, under the given name.
//! Safe from any thread; the representation that it starts from is not changed.
class ORVEK_CORE_EXPORT ModelAlgo_SceneGraphConverter
{
public:
    //! Meshes the part's B-rep: one triangle set for each solid or sheet, with the body's appearance. Does nothing for
    //! a part without B-rep, nor, unless `force` is set, for one that has triangles already.
    static void CreatePolyForBRep(const ModelData_Part& part, bool force,
                                  const ModelAlgo_BRepMesherParameters& parameters, const Base_UTF16String& name);

    //! Makes a B-rep of the part's polygonal shapes: triangles become sheets of planar faces, polylines wireframes and
    //! points acorns. Does nothing for a part that has a B-rep, or when the selector leaves polygonal representations
    //! out; a null selector takes them.
    static void CreateBRepForPoly(const ModelData_Part& part,
                                  const std::shared_ptr<ModelData_RepresentationSelector>& selector,
                                  const Base_UTF16String& name);
};

} // namespace orvek
