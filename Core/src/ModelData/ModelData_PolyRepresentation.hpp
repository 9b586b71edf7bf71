#pragma once

#include <ModelData/ModelData_PolyVertexSet.hpp>

#include <vector>

namespace orvek {

//! The shapes of a polygonal representation, in the order in which they were added.
class ModelData_PolyShapeList
{
public:
    bool IsEmpty() const { return myShapes.empty(); }
    std::size_t Size() const { return myShapes.size(); }
    const ModelData_PolyVertexSet& Element(std::size_t index) const { return myShapes.at(index); }

    auto begin() const { return myShapes.begin(); }
    auto end() const { return myShapes.end(); }

    void Append(const ModelData_PolyVertexSet& shape) { myShapes.push_back(shape); }

private:
    std::vector<ModelData_PolyVertexSet> myShapes;
};

//! The approximate geometry of a part: sets of triangles, polylines and points.
//!
//! \code
//! for (const ModelData_PolyVertexSet& shape : poly.Get())
//!     triangles += shape.As<ModelData_IndexedTriangleSet>().NumberOfFaces();
//! \endcode
class ORVEK_CORE_EXPORT ModelData_PolyRepresentation : public ModelData_BaseObject
{
public:
    //! Adds shapes when they are first needed. It is fed once, on the thread that asks first while any others wait,
    //! and then released. It must use the representation on that thread only.
    class Provider
    {
    public:
        virtual ~Provider() = default;
        virtual void Feed(ModelData_PolyRepresentation& representation) const = 0;
    };

    ModelData_PolyRepresentation() = default;
    explicit ModelData_PolyRepresentation(const ModelData_PolyVertexSet& shape);

    static constexpr int GetTypeId() { return 10; }

    //! A null shape is ignored.
    void Add(const ModelData_PolyVertexSet& shape);
    void AddProvider(std::shared_ptr<Provider> provider);

    const ModelData_PolyShapeList& Get() const;
};

} // namespace orvek
