/*
 * Carries attributes from a source object to the final shapes of a body. SetSource fixes the
 * target, the first setter after it that needs the shapes looks them up in the generator and maps
 * them through the repair history, and later setters reuse that list until the next SetSource.
 */
#include <ModelG/ModelG_SubshapeModifier.hpp>

#include <Base/Base_GeneratorV2.hpp>
#include <ModelData/ModelData_AppearanceRepository.hpp>

#include <TopoDS_HShape.hxx>
#include <TopoDS_Iterator.hxx>

#include <utility>

namespace orvek::internal {

ModelG_SubshapeModifier::ModelG_SubshapeModifier(ModelData_BRepRepresentation& representation,
                                                 Base_GeneratorV2& generator,
                                                 opencascade::handle<BRepTools_ReShape> history)
    : myRepresentation(representation), myGenerator(generator), myHistory(std::move(history))
{
}

ModelG_SubshapeModifier& ModelG_SubshapeModifier::SetSource(const Base_HandledObject& source)
{
    // Only the address is kept. The old shapes must go, or the next attributes would reach the
    // previous source too.
    myUnresolvedSource = &source;
    myShapes.clear();
    return *this;
}

ModelG_SubshapeModifier& ModelG_SubshapeModifier::SetSource(const TopoDS_Shape& made)
{
    // Drops a pending source, whose shapes would otherwise join this one at the next lookup.
    myUnresolvedSource = nullptr;
    myShapes.clear();
    AddRepaired(made);
    return *this;
}

ModelG_SubshapeModifier& ModelG_SubshapeModifier::SetName(const Base_UTF16String& name)
{
    if (!name.IsEmpty())
        for (const TopoDS_Shape& shape : Shapes())
            myRepresentation.SetName(shape, name);
    return *this;
}

ModelG_SubshapeModifier& ModelG_SubshapeModifier::SetAppearance(const ModelData_Appearance& appearance,
                                                                ModelData_AppearanceRepository& repository)
{
    // The shapes get the handle that the repository returns, not the argument. The insertion takes
    // place even if the source turns out to have no shapes.
    const ModelData_Appearance shared = repository.Insert(appearance);
    for (const TopoDS_Shape& shape : Shapes())
        myRepresentation.SetAppearance(shape, shared);
    return *this;
}

ModelG_SubshapeModifier& ModelG_SubshapeModifier::SetLayers(const std::vector<ModelData_Layer>& layers)
{
    for (const TopoDS_Shape& shape : Shapes())
        for (const ModelData_Layer& layer : layers)
            myRepresentation.AddToLayer(shape, layer);
    return *this;
}

ModelG_SubshapeModifier& ModelG_SubshapeModifier::SetPMIData(const ModelData_PMIData& data)
{
    for (const TopoDS_Shape& shape : Shapes())
        myRepresentation.AddPMIData(shape, data);
    return *this;
}

const std::vector<TopoDS_Shape>& ModelG_SubshapeModifier::Shapes()
{
    // Clearing the pointer makes the lookup happen once, even when it finds nothing.
    const Base_HandledObject* source = std::exchange(myUnresolvedSource, nullptr);
    const Base_Binder* binder = source ? myGenerator.Find(source) : nullptr;
    // A source without a record, or with a result that is not a shape, leaves the list empty, and
    // the setters then loop over nothing.
    if (const auto* made = binder ? dynamic_cast<const TopoDS_HShape*>(binder->Result().get()) : nullptr)
        AddRepaired(made->Shape());
    return myShapes;
}

void ModelG_SubshapeModifier::AddRepaired(const TopoDS_Shape& made)
{
    if (made.IsNull())
        return;
    // The history gives a null shape for one that the repair removed.
    const TopoDS_Shape repaired = myHistory ? myHistory->Value(made) : made;
    if (repaired.IsNull())
        return;

    // A face that the repair split in two comes back as a compound of two faces. The attributes
    // belong on those, so both are listed; a shape that was a compound from the start stays one
    // entry.
    const bool wasCut = repaired.ShapeType() == TopAbs_COMPOUND && made.ShapeType() != TopAbs_COMPOUND;
    if (!wasCut)
        myShapes.push_back(repaired);
    else
        for (TopoDS_Iterator piece(repaired); piece.More(); piece.Next())
            myShapes.push_back(piece.Value());
}

} // namespace orvek::internal
