#pragma once

#include <Base/Base_Export.hpp>
#include <ModelData/ModelData_Shape.hpp>

#include <cstddef>
#include <utility>
#include <vector>

namespace orvek {

enum class ModelData_BodyType
{
    Undefined = 0, //!< A null body.
    Acorn = 1,     //!< One vertex.
    Wireframe = 2, //!< A wire, an edge, or a compound of those.
    Sheet = 3,     //!< A shell, a face, or a compound of those.
    Solid = 4      //!< One solid.
};

//! A top-level shape of a B-rep representation.
class ORVEK_CORE_EXPORT ModelData_Body : public ModelData_Shape
{
public:
    ModelData_Body() = default;

    //! The bodies that a shape consists of. Compounds are unwrapped: each solid and each free vertex is a body, the
    //! free shells and faces together are one, and so are the free wires and edges. A compound that makes up just one
    //! sheet or wireframe is that body itself.
    static std::vector<ModelData_Body> FromShape(const TopoDS_Shape& shape);

    ModelData_BodyType BodyType() const { return myType; }

private:
    ModelData_Body(const TopoDS_Shape& shape, ModelData_BodyType type) : ModelData_Shape(shape), myType(type) {}

    ModelData_BodyType myType = ModelData_BodyType::Undefined;
};

//! The bodies of a B-rep representation, in the order in which they were added.
class ORVEK_CORE_EXPORT ModelData_BodyList
{
public:
    bool IsEmpty() const { return myBodies.empty(); }
    std::size_t Size() const { return myBodies.size(); }
    const ModelData_Body& Element(std::size_t index) const { return myBodies.at(index); }

    auto begin() const { return myBodies.begin(); }
    auto end() const { return myBodies.end(); }

    void Append(const ModelData_Body& body) { myBodies.push_back(body); }

    //! A compound of all the bodies.
    TopoDS_Shape ToOCC() const;

private:
    std::vector<ModelData_Body> myBodies;
};

} // namespace orvek
