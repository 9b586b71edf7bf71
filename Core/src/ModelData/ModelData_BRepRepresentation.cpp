/*
 * Holds the bodies of a B-rep together with the names, appearances, layers and PMI of its shapes.
 * Add splits a shape into bodies and remembers which compound each came from. The setters file
 * attributes under exactly the shape given, and the getters and iterators go through Attribute,
 * which falls back to the compound.
 */
#include <ModelData/ModelData_BRepRepresentationImpl.hpp>

namespace orvek {

using internal::ModelData_BRepContents;
using internal::ModelData_BRepRepresentationImpl;
using Attributes = ModelData_BRepContents::Attributes;

namespace {

const ModelData_BRepContents& ContentsOf(const ModelData_BRepRepresentation& representation)
{
    // Stands in for a null representation, so that readers get a valid reference to empty
    // contents.
    static const ModelData_BRepContents none;
    auto* impl = static_cast<ModelData_BRepRepresentationImpl*>(representation.Impl().get());
    return impl ? impl->Get() : none;
}

const Attributes& OwnAttributes(const ModelData_BRepContents& contents, const TopoDS_Shape& shape)
{
    // Static because callers keep references into the result.
    static const Attributes none;
    const auto found = contents.attributes.find(shape);
    return found == contents.attributes.end() ? none : found->second;
}

//! One attribute of a shape: its own, or else that of the compound that it was unwrapped from.
template <class T>
const T& Attribute(const ModelData_BRepRepresentation& representation, const TopoDS_Shape& shape, T Attributes::*member)
{
    const ModelData_BRepContents& contents = ContentsOf(representation);
    const T& own = OwnAttributes(contents, shape).*member;
    // If a compound named Wheel is added, Name of one of its solids gives Wheel until that solid
    // gets a name of its own. The fallback takes a single step, and for lists it replaces rather
    // than merges: a body with one layer of its own does not show the compound's layers.
    const auto compound = own == T() ? contents.compounds.find(shape) : contents.compounds.end();
    return compound == contents.compounds.end() ? own : OwnAttributes(contents, compound->second).*member;
}

} // namespace

ModelData_BRepRepresentation::LayerIterator::LayerIterator(const TopoDS_Shape& shape,
                                                           const ModelData_BRepRepresentation& representation)
    : ModelData_Iterator(Attribute(representation, shape, &Attributes::layers))
{
}

ModelData_BRepRepresentation::PMIDataIterator::PMIDataIterator(const TopoDS_Shape& shape,
                                                               const ModelData_BRepRepresentation& representation)
    : ModelData_Iterator(Attribute(representation, shape, &Attributes::pmi))
{
}

ModelData_BRepRepresentation::ModelData_BRepRepresentation(const TopoDS_Shape& shape)
{
    Add(shape);
}

ModelData_Shape ModelData_BRepRepresentation::Add(const TopoDS_Shape& shape)
{
    ModelData_BRepContents& contents = EnsureImpl<ModelData_BRepRepresentationImpl>().Get();
    for (const ModelData_Body& body : ModelData_Body::FromShape(shape)) {
        contents.bodies.Append(body);
        // A shape that is itself the body needs no entry. For a body already recorded, emplace
        // keeps the earlier compound.
        if (!shape.IsSame(body))
            contents.compounds.emplace(body.ToOCC(), shape);
    }
    // The shape as passed in, not its bodies, so attributes set on the result of adding a compound
    // apply to each body that has none.
    return shape;
}

void ModelData_BRepRepresentation::AddProvider(std::shared_ptr<Provider> provider)
{
    EnsureImpl<ModelData_BRepRepresentationImpl>().AddProvider(std::move(provider));
}

const ModelData_BodyList& ModelData_BRepRepresentation::Get() const
{
    return ContentsOf(*this).bodies;
}

const Base_UTF16String& ModelData_BRepRepresentation::Name(const TopoDS_Shape& shape) const
{
    return Attribute(*this, shape, &Attributes::name);
}

void ModelData_BRepRepresentation::SetName(const TopoDS_Shape& shape, const Base_UTF16String& name)
{
    // An empty name changes nothing, so it cannot be used to clear an earlier one.
    if (!name.IsEmpty())
        EnsureImpl<ModelData_BRepRepresentationImpl>().Get().attributes[shape].name = name;
}

ModelData_Appearance ModelData_BRepRepresentation::Appearance(const TopoDS_Shape& shape) const
{
    return Attribute(*this, shape, &Attributes::appearance);
}

void ModelData_BRepRepresentation::SetAppearance(const TopoDS_Shape& shape, const ModelData_Appearance& appearance)
{
    // A null appearance is stored as well; it counts as unset, and the compound's shows again.
    EnsureImpl<ModelData_BRepRepresentationImpl>().Get().attributes[shape].appearance = appearance;
}

void ModelData_BRepRepresentation::AddToLayer(const TopoDS_Shape& shape, const ModelData_Layer& layer)
{
    internal::ModelData_AppendOnce(EnsureImpl<ModelData_BRepRepresentationImpl>().Get().attributes[shape].layers,
                                   layer);
}

void ModelData_BRepRepresentation::AddPMIData(const TopoDS_Shape& shape, const ModelData_PMIData& data)
{
    auto& attributes = EnsureImpl<ModelData_BRepRepresentationImpl>().Get().attributes[shape];
    // The index rejects data that the shape already has, while the vector keeps the order of
    // insertion for the iterator. Both must be updated together.
    if (!data.IsNull() && attributes.pmiIndex.insert(data).second)
        attributes.pmi.push_back(data);
}

} // namespace orvek
