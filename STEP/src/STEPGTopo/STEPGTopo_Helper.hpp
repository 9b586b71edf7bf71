#pragma once

#include <Algo/Algo_Shape.hpp>
#include <STEPG/STEPG_Driver.hpp>

#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_HShape.hxx>

namespace orvek::internal {

//! What the topology drivers share.
class STEPGTopo_Helper
{
public:
    //! The shape of the entity, converted with the given context if need be; null when it has none.
    static TopoDS_Shape PasteWithContext(Base_GDriverContext& context, const Base_GeneratorV2::Entity& entity);

    //! The same with a plain context.
    static TopoDS_Shape PasteShape(Base_GeneratorV2& generator, const Base_GeneratorV2::Entity& entity);

    //! The result for a shape, which is reversed unless `orientation` holds.
    static STEPG_Result MakeResult(const TopoDS_Shape& shape, bool orientation = true);

    //! Adds the shapes of the elements that convert to the parent; true when there was one.
    template <class Elements>
    static bool AddConverted(const Elements& elements, TopoDS_Shape& parent, Base_GDriverContext& context)
    {
        return AddShapes(elements, parent, context) > 0;
    }

    //! The same, but true only when all elements converted, and there was one.
    template <class Elements>
    static bool AddAllConverted(const Elements& elements, TopoDS_Shape& parent, Base_GDriverContext& context)
    {
        return !elements.empty() && AddShapes(elements, parent, context) == elements.size();
    }

    //! The conversion of a model: a compound of the elements that convert, or the only one of them, else a failure.
    template <class Elements>
    static void ConvertModel(const Base_GeneratorV2::Entity& entity, const Elements& elements, const char* failure,
                             STEPG_Result& result, Base_GDriverContext& context)
    {
        TopoDS_Compound compound;
        TopoDS_Builder().MakeCompound(compound);
        if (!AddConverted(elements, compound, context))
            return Fail(context, entity, failure);
        result = MakeResult(Algo_Shape::TrySimplify(compound));
    }

    //! The shape that a result stands for: its own, or a new one for a point, a bounded curve or a bounded surface.
    static TopoDS_Shape ShapeFromResult(const STEPG_Result& result);

    //! A degenerated edge without a curve.
    static TopoDS_Edge MakePointEdge(const TopoDS_Shape& vertex);

    //! A face within the surface's own bounds, if asked for and possible, else one without wires. Null when a failure
    //! was attached to the entity.
    static TopoDS_Face MakeFace(const Handle(Geom_Surface) & surface, bool natural, Base_GeneratorV2& generator,
                                const Base_GeneratorV2::Entity& entity);

    static bool CanBoundNaturally(const Handle(Geom_Surface) & surface);

private:
    template <class Elements>
    static std::size_t AddShapes(const Elements& elements, TopoDS_Shape& parent, Base_GDriverContext& context)
    {
        std::size_t added = 0;
        for (const auto& element : elements) {
            const TopoDS_Shape shape = PasteWithContext(context, element);
            if (shape.IsNull())
                continue;
            Algo_Shape::Add(parent, shape);
            ++added;
        }
        return added;
    }
};

} // namespace orvek::internal
