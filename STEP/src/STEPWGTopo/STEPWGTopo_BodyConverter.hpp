#pragma once

#include <STEPWGTopo/STEPWGTopo_GeneratorContext.hpp>

namespace orvek::internal {

//! Turns one body into the representation items that stand for it: a solid, shell-based surface models, a wireframe
//! model or a geometric set. Their styles, layers and PMI go to the part's context, failures to its export errors.
//!
//!     auto items = STEPWGTopo_BodyConverter(body.BodyType(), context, partName, info, status).Convert();
//!
//! The context names the body and its representation, and holds what the body takes from its part and the records of
//! the part that it fills.
//! A converter is used once. Those of different bodies may run side by side, and none changes the body's shapes.
class STEPWGTopo_BodyConverter
{
public:
    using Items = Base_Vector<boost::intrusive_ptr<STEPSchema_RepresentationItem>>;

    //! Failures and warnings become export errors of `info`, if there is one, under `partName`.
    STEPWGTopo_BodyConverter(ModelData_BodyType bodyType, const std::shared_ptr<STEPWGTopo_GeneratorContext>& context,
                             const Base_UTF16String& partName, const std::shared_ptr<Base_RWInfo>& info,
                             const Base_ProgressStatus& progress);

    //! Empty when nothing could be converted.
    Items Convert();

private:
    void ConvertContents();
    void ConvertSolid();
    void ConvertShells();
    void ConvertFaces(TopAbs_ShapeEnum avoid);
    void ConvertWireframe();
    void ConvertAcorn();
    boost::intrusive_ptr<STEPSchema_EdgeCurve> ConvertEdge(const TopoDS_Shape& edge, const TopoDS_Shape& owner,
                                                           int number);
    void ApplyPartStyle();
    void ApplyPartLayers();

    ModelData_BodyType myBodyType;
    std::shared_ptr<Base_GeneratorV2> myGenerator;
    const STEPWGTopo_GeneratorContext& myContext;
    Base_GDriverContext myDriverContext;
    Items myItems;
};

} // namespace orvek::internal
