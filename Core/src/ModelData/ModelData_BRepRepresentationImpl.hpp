#pragma once

#include <ModelData/ModelData_BRepRepresentation.hpp>
#include <ModelData/ModelData_PMIData.hpp>
#include <ModelData/ModelData_RepresentationImpl.hpp>

#include <climits>
#include <unordered_map>
#include <unordered_set>

namespace orvek::internal {

//! The bodies of a B-rep representation and the attributes of their shapes.
struct ModelData_BRepContents
{
    struct Attributes
    {
        Base_UTF16String name;
        ModelData_Appearance appearance;
        std::vector<ModelData_Layer> layers;
        std::vector<ModelData_PMIData> pmi;
        //! The same again, since one face can carry thousands.
        std::unordered_set<ModelData_PMIData, Base_HandleHash> pmiIndex;
    };

    //! Hash and equality of shapes that disregard the orientation.
    struct SameShape
    {
        std::size_t operator()(const TopoDS_Shape& shape) const { return std::size_t(shape.HashCode(INT_MAX)); }
        bool operator()(const TopoDS_Shape& a, const TopoDS_Shape& b) const { return a.IsSame(b); }
    };

    template <class T>
    using ShapeMap = std::unordered_map<TopoDS_Shape, T, SameShape, SameShape>;

    ModelData_BodyList bodies;
    ShapeMap<Attributes> attributes;

    //! For each body that was unwrapped from a compound, that compound.
    ShapeMap<TopoDS_Shape> compounds;
};

using ModelData_BRepRepresentationImpl =
    ModelData_RepresentationImpl<ModelData_BRepRepresentation, ModelData_BRepContents>;

} // namespace orvek::internal
