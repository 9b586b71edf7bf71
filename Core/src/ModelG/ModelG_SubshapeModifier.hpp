#pragma once

#include <ModelData/ModelData_BRepRepresentation.hpp>

#include <BRepTools_ReShape.hxx>

namespace orvek::internal {

class Base_GeneratorV2;
class Base_HandledObject;
class ModelData_AppearanceRepository;

//! Gives attributes to the shapes that a generator made of a source object, as they are after the repair:
//! `modifier.SetSource(entity).SetName(name)`. For a source that has no shapes the setters do nothing.
class ORVEK_CORE_EXPORT ModelG_SubshapeModifier
{
public:
    //! `history` is null when the body was not repaired.
    ModelG_SubshapeModifier(ModelData_BRepRepresentation& representation, Base_GeneratorV2& generator,
                            opencascade::handle<BRepTools_ReShape> history);

    //! Costs nothing until an attribute is set. The source must live until then.
    ModelG_SubshapeModifier& SetSource(const Base_HandledObject& source);
    //! For a shape that the generator made as part of another object's result, and that no record of its own holds.
    ModelG_SubshapeModifier& SetSource(const TopoDS_Shape& made);

    //! An empty name changes nothing.
    ModelG_SubshapeModifier& SetName(const Base_UTF16String& name);
    ModelG_SubshapeModifier& SetAppearance(const ModelData_Appearance& appearance,
                                           ModelData_AppearanceRepository& repository);

    //! These two add to what the shapes have, and pass over null handles.
    ModelG_SubshapeModifier& SetLayers(const std::vector<ModelData_Layer>& layers);
    ModelG_SubshapeModifier& SetPMIData(const ModelData_PMIData& data);

private:
    const std::vector<TopoDS_Shape>& Shapes();
    void AddRepaired(const TopoDS_Shape& made);

    ModelData_BRepRepresentation& myRepresentation;
    Base_GeneratorV2& myGenerator;
    opencascade::handle<BRepTools_ReShape> myHistory;

    //! The source while its shapes have not been looked up.
    const Base_HandledObject* myUnresolvedSource = nullptr;
    std::vector<TopoDS_Shape> myShapes;
};

} // namespace orvek::internal
