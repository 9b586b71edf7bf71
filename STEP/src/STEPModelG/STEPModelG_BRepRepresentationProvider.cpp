/*
 * Turns queued STEP items into B-rep shapes when a feed asks for them. Items are converted one per
 * task, each with a generator built for it alone. The rest follows in item order outside the
 * parallel loop: faulty faces are saved, then shapes are added and their sub-shape attributes
 * converted. Item, builder and result are matched by index alone, so the lists must keep the same
 * length and order.
 */
#include <STEPModelG/STEPModelG_BRepRepresentationProvider.hpp>

#include <AlgoFix/AlgoFix_FixShape.hpp>
#include <Base/Base_GeneratorV2.hpp>
#include <Base/Base_ImportErrorHelper.hpp>
#include <Base/Base_Parallel.hpp>
#include <Base/Base_ProgressScope.hpp>
#include <Base/Base_Settings.hpp>
#include <STEP/STEP_ReaderParametersImpl.hpp>
#include <STEP/STEP_Settings.hpp>
#include <STEPBase/STEPBase_ImportErrorSaver.hpp>
#include <STEPG/STEPG_Dumps.hpp>
#include <STEPG/STEPG_GeneratorBuilder.hpp>
#include <STEPG/STEPG_Helper.hpp>
#include <STEPModelG/STEPModelG_BodyTopology.hpp>
#include <STEPModelG/STEPModelG_SubshapeAttributeConverter.hpp>

#include <TopoDS_HShape.hxx>

#include <array>

namespace orvek::internal {

using BRepProvider = STEPModelG_BRepRepresentationProvider;

struct BRepProvider::BodyResult
{
    //! Null when the item failed or was skipped.
    TopoDS_Shape shape;
    STEPModelG_BodyTopology::Items topology;
    //! Knows the shape and the messages of each entity. Null when the item was skipped.
    std::shared_ptr<Base_GeneratorV2> generator;
    //! Null when there was no repair.
    Handle(BRepTools_ReShape) history;
};

namespace {

//! The percentage of a body's progress that its conversion takes; the rest is the repair's.
constexpr double kConversionShare = 30.0;

//! Converts the vertices, then the edges, then the faces of a body on all cores. The generator keeps the results, so
//! the body itself only has to put them together.
void PreConvert(Base_GeneratorV2& generator, const STEPModelG_BodyTopology::Items& topology,
                Base_ProgressScope& progress)
{
    // An edge is built on its vertices and a face on its edges, so one level is finished before
    // the next starts and finds its parts already converted.
    std::array<Base_Vector<STEPSchema_BaseEntity*>, 3> levels;
    auto& [vertices, edges, faces] = levels;
    for (auto* item : topology) {
        if (STEPSchema_As<STEPSchema_VertexPoint>(item))
            vertices.push_back(item);
        else if (STEPSchema_As<STEPSchema_EdgeCurve>(item))
            edges.push_back(item);
        else if (STEPSchema_As<STEPSchema_FaceSurface>(item))
            faces.push_back(item);
        else if (const auto* curve = STEPSchema_As<STEPSchema_CompositeCurve>(item)) {
            // The collected topology holds a segment's parent curve but not the segment itself, so
            // the segments are fetched from the curve here.
            for (const auto& segment : curve->segments)
                edges.push_back(segment.get());
        }
    }

    // Progress is weighted by the number of entities: a box with 8 vertices, 12 edges and 6 faces
    // has a range of 26, of which the edges take 12.
    progress.SetRange(0, double(vertices.size() + edges.size() + faces.size()));
    for (const auto& level : levels) {
        const Base_ProgressScope step(progress, double(level.size()));
        Base_ParallelFor(true, level.size(), [&](std::size_t i) { STEPG_Helper::PasteEntity(generator, level[i]); });
    }
}

} // namespace

BRepProvider::STEPModelG_BRepRepresentationProvider(const ModelData_ModelImpl& model,
                                                    std::shared_ptr<const STEPModelG_StructuredModel> structuredModel,
                                                    std::shared_ptr<const STEP_ReaderParametersImpl> parameters,
                                                    std::shared_ptr<const STEPBase_TransferContext> transferContext)
    : STEPModelG_BaseRepresentationProvider(model, std::move(structuredModel), std::move(parameters)),
      myTransferContext(std::move(transferContext))
{
}

// Both lists must grow together. An item put straight into myItems, which is public, would have no
// builder at its index, where ConvertItem expects one.
void BRepProvider::AddBody(boost::intrusive_ptr<STEPSchema_RepresentationItem> item,
                           std::shared_ptr<const STEPG_GeneratorBuilder> builder)
{
    myItems.push_back(std::move(item));
    myBuilders.push_back(std::move(builder));
}

void BRepProvider::Feed(ModelData_BRepRepresentation& representation, Base_ProgressStatus& status) const
{
    Base_ProgressScope progress(status);
    progress.SetRange(0, double(myItems.size()));

    // Sized before the loop, so a task writes to its own element without a lock, and the order
    // holds whichever task ends first.
    std::vector<BodyResult> bodies(myItems.size());
    Base_ParallelFor(myParameters->Parallel, bodies.size(), [&](std::size_t i) {
        // Items not yet begun keep a default result, whose null shape and null generator make the
        // steps below pass over them. Bodies already finished are still added.
        if (status.WasCanceled())
            return;
        Base_ProgressScope step(progress, 1);
        bodies[i] = ConvertItem(i, step);
    });
    SaveFaultyFaces(bodies);

    for (const BodyResult& body : bodies) {
        if (body.shape.IsNull())
            continue;
        representation.Add(body.shape);
        if (myParameters->SubshapeAttributes != 0)
            ConvertAttributes(body, representation);
    }
}

// Ends in one of three ways: a cancelled item gives an empty result, a failed one keeps its
// generator and topology with a null shape, and a converted one has a shape, plus the history if
// it was repaired.
BRepProvider::BodyResult BRepProvider::ConvertItem(std::size_t index, Base_ProgressScope& progress) const
{
    const auto& item = myItems[index];
    BodyResult body;
    body.topology = STEPModelG_BodyTopology::Collect(*item);
    body.generator = myBuilders[index]->Build();
    body.generator->ProgressStatus() = progress.Status();

    if (myParameters->Parallel) {
        Base_ProgressScope step(progress, kConversionShare);
        PreConvert(*body.generator, body.topology, step);
    }
    const auto result = STEPG_Helper::PasteEntity<TopoDS_HShape>(*body.generator, item);
    // Tested before the result, since a cancelled conversion that gives no shape would otherwise
    // be recorded as a failed body.
    if (progress.WasCanceled())
        return {};
    if (!result) {
        STEPG_Helper::AddFailMessage(*body.generator, item, "Failed to translate body");
        return body;
    }

    body.shape = result->Shape();
    if (myParameters->Repair && !body.shape.IsNull())
        Repair(index, body, progress);
    return body;
}

void BRepProvider::Repair(std::size_t index, BodyResult& body, Base_ProgressScope& progress) const
{
    const STEPG_GeneratorBuilder& builder = *myBuilders[index];
    Base_ProgressScope step(progress, 100.0 - kConversionShare);
    const AlgoFix_Result repair = FixShape(body.shape, builder.uncertainty, myParameters->Parallel, step);
    // The generator still knows the shapes from before the repair. The history leads from those to
    // the repaired ones, so the attributes need both.
    body.shape = repair.shape;
    body.history = repair.history;

    STEPBase_ImportErrorSaver saver(builder.info);
    Base_ImportErrorHelper::AddErrorsFromFixShape(repair.findings, myItems[index], builder.name.ToExtendedString(),
                                                  saver);
}

void BRepProvider::SaveFaultyFaces(const std::vector<BodyResult>& bodies) const
{
    const auto folder = Base_Settings::Default().StringValue(STEP_Settings::kFaultyFacesFolder);
    if (!folder)
        return;

    FaultyFaceSaver saver(*folder);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (bodies[i].generator)
            STEPG_Helper::SaveFaultyFaces(saver, *bodies[i].generator, *myBuilders[i]);
    }
}

// Dereferences the generator, so the body must have one. Feed ensures this by passing only bodies
// with a shape.
void BRepProvider::ConvertAttributes(const BodyResult& body, ModelData_BRepRepresentation& representation) const
{
    STEPModelG_SubshapeAttributeConverter converter({representation, *body.generator, body.history}, *body.generator,
                                                    *myAppearances, *myStructuredModel, myPMIContext.get(),
                                                    *myTransferContext, myParameters->SubshapeAttributes);
    converter.Convert(body.topology, myPerItemColor);
}

} // namespace orvek::internal
