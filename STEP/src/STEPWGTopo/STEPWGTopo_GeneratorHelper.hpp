#pragma once

#include <STEPWGTopo/STEPWGTopo_GeneratorContext.hpp>

namespace orvek::internal {

//! Sets up the generators that turn Open CASCADE geometry and shapes into entities; STEPWG_Helper::Paste drives them.
//! Geometry may be pasted from several threads at once, shapes from one at a time.
struct STEPWGTopo_GeneratorHelper
{
    using Generator = std::shared_ptr<Base_GeneratorV2>;
    using Item = boost::intrusive_ptr<STEPSchema_RepresentationItem>;

    //! Failures and warnings on shapes become export errors of `info`, if there is one, under `name`.
    static Generator CreateGenerator(const STEP_WriterParametersImpl& parameters,
                                     const std::shared_ptr<Base_RWInfo>& info,
                                     const std::shared_ptr<STEPWGTopo_GeneratorContext>& context,
                                     const Base_UTF16String& name);

    //! For geometry that belongs to no body. It records no errors.
    static Generator CreateGenerator(const STEP_WriterParametersImpl& parameters = {});

    //! The drivers that all generators share.
    static const Base_GeneratorV2::Applier<Base_GeneratorV2::Transient>& TransientDrivers();
    static const Base_GeneratorV2::Applier<TopoDS_Shape>& ShapeDrivers();

    //! Gives the item the shape's name, and records the shape's style, layers and PMI for it in the part's context.
    static void TransferShapeAttributes(const TopoDS_Shape& shape, const Item& item,
                                        const STEPWGTopo_GeneratorContext& context);

    //! The same for a driver. It leaves the body's own shape to the body converter, and does nothing without a body.
    static void TransferSubshapeAttributes(const TopoDS_Shape& shape, const Item& item,
                                           const Base_GeneratorV2& generator);
};

} // namespace orvek::internal
