/*
 * Cuts pieces out of a read STEP model and writes them as small files of their own. A single face
 * is wrapped in a shell, a body, a representation and a new product, while a whole product keeps
 * its representations and gets only the entities that tie them together. The new entities refer to
 * the read ones instead of copying them. SaveFaultyFaces joins the steps: it picks the failed
 * faces out of a generator, builds a model for each and passes it to WriteDump.
 */
#include <STEPG/STEPG_Dumps.hpp>

#include <Base/Base_Binder.hpp>
#include <Base/Base_FaultyShapeSaver.hpp>
#include <Base/Base_Logger.hpp>
#include <STEPBase/STEPBase_FileNames.hpp>
#include <STEPG/STEPG_GeneratorBuilder.hpp>
#include <STEPModelG/STEPModelG_StructuredModel.hpp>
#include <STEPModelWG/STEPModelWG_Contexts.hpp>
#include <STEPWG/STEPWG_ModelBuilder.hpp>
#include <STEPWM/STEPWM_Formatter.hpp>

#include <algorithm>

namespace orvek::internal {

namespace {

// The name handed to the model builder. The path on disk is chosen separately, by the caller of
// WriteDump.
constexpr const char* kFileName = "master.stp";

//! The product's own definition, or a new one for a mapped representation that has none.
boost::intrusive_ptr<STEPSchema_ProductDefinition> DefinitionOf(const STEPSchema_BaseEntity& product)
{
    const auto* representation = STEPSchema_As<STEPSchema_Representation>(product);
    if (!representation)
        return STEPSchema_Cast<STEPSchema_ProductDefinition>(product);
    // Only the product definition of the skeleton is kept. The list of representations is empty
    // because AppendShape attaches the shapes afterwards.
    return STEPModelWG_Contexts(1.0, 1.0).CreateProductSkeleton(representation->name, "part", {}).productDefinition;
}

// Ties the first representation to the product and each further one to the first. Three
// representations thus give three roots: one definition of the shape, then the relationships 0-1
// and 0-2. The shape must have at least one representation, since the first is read without a
// check.
void AppendShape(const boost::intrusive_ptr<STEPSchema_ProductDefinition>& definition,
                 const STEPModelG_ProductShapeRepresentation& shape, STEPWG_ModelBuilder& file)
{
    const auto& representations = shape.myRepresentations;
    const auto productShape = STEPSchema_ProductDefinitionShape::Create();
    productShape->definition = definition;
    file.roots.push_back(STEPModelWG_Contexts::CreateShapeDefinitionRepresentation(productShape, representations[0]));

    for (std::size_t i = 1; i < representations.size(); ++i) {
        const auto relationship = STEPSchema_ShapeRepresentationRelationship::Create();
        relationship->rep_1 = representations[0];
        relationship->rep_2 = representations[i];
        file.roots.push_back(relationship);
    }
}

STEPModelG_Entities<STEPSchema_FaceSurface> FaultyFaces(const Base_GeneratorV2& generator)
{
    STEPModelG_Entities<STEPSchema_FaceSurface> faces;
    generator.ForEachEntity([&](const Base_GeneratorV2::Entity& entity, const Base_Binder& binder) {
        const auto face = STEPSchema_Cast<STEPSchema_FaceSurface>(static_cast<STEPSchema_BaseEntity*>(entity.get()));
        // A face counts only for a failure of its own. Warnings, and failures attached to other
        // entities such as its edges, do not select it.
        if (face && !binder.Messages(Message_Fail).empty())
            faces.push_back(face);
    });
    // Sorting by instance number makes the numbering of the dumps independent of the order in
    // which the generator visits its entities.
    std::sort(faces.begin(), faces.end(),
              [](const auto& a, const auto& b) { return a->InstanceNumber() < b->InstanceNumber(); });
    return faces;
}

} // namespace

std::shared_ptr<STEPBase_ExportModel>
STEPG_Helper::CreateFileModelFromShape(const boost::intrusive_ptr<STEPSchema_FaceSurface>& face,
                                       const STEPModelWG_Contexts& contexts, double uncertainty)
{
    const auto shell = STEPSchema_OpenShell::Create();
    shell->cfs_faces.push_back(face);
    const auto body = STEPSchema_FaceBasedSurfaceModel::Create();
    body->fbsm_faces.push_back(shell);
    const auto representation = STEPSchema_NonManifoldSurfaceShapeRepresentation::Create();
    representation->items.push_back(body);
    representation->context_of_items =
        STEPModelWG_Contexts::CreateGeometricContext(contexts.GeometricContext, contexts.UnitContext, uncertainty);
    const auto skeleton = contexts.CreateProductSkeleton(face->name, "part", {representation});

    STEPWG_ModelBuilder file(kFileName);
    file.roots = skeleton.shapeDefinitionRepresentations;
    // The skeleton's list of shape definitions holds neither the protocol definition nor the
    // category, so both are added as roots by hand.
    file.roots.insert(file.roots.begin(), contexts.ApplicationProtocolDefinition);
    file.roots.push_back(skeleton.category);
    return file.Build();
}

std::shared_ptr<STEPBase_ExportModel> STEPG_Helper::CreateFileModelFromPart(const STEPSchema_BaseEntity& product,
                                                                            const STEPModelG_StructuredModel& model)
{
    STEPWG_ModelBuilder file(kFileName);
    // Fetched once, before the loop: a mapped representation gets a new definition on each call,
    // and its shapes would otherwise be spread over several products.
    const auto definition = DefinitionOf(product);
    for (const auto& shape : model.ShapeRepresentations(product))
        AppendShape(definition, shape, file);
    return file.Build();
}

bool STEPG_Helper::WriteDump(const STEPBase_ExportModel& model, const Base_UTF16String& path)
{
    STEPWM_Formatter formatter;
    if (formatter.Format(model, path))
        return true;
    ORVEK_LOG(Warning, ("Failed to save " + path + ": " + formatter.FailureReason()).ToUTF8());
    return false;
}

void STEPG_Helper::SaveFaultyFaces(FaultyFaceSaver& saver, const Base_GeneratorV2& generator,
                                   const STEPG_GeneratorBuilder& builder)
{
    const auto faces = FaultyFaces(generator);
    if (faces.empty())
        return;

    // The folder is made for the first body with faulty faces and reused for later ones. If that
    // fails it stays empty, so the next call tries again.
    if (!saver.folder)
        saver.folder =
            Base_FaultyShapeSaver::MakeSaverDirectory(saver.root, STEPBase_FileNames::SafeName(builder.name));
    if (!saver.folder) {
        ORVEK_LOG(Warning, ("Failed to create a folder for faulty faces in " + saver.root).ToUTF8());
        return;
    }

    const STEPModelWG_Contexts contexts(builder.lengthCoefficient, builder.angleCoefficient);
    // From millimetres to the file's unit: with metres, 0.01 mm becomes 0.01 / 1000 = 0.00001.
    const double uncertainty = builder.uncertainty / builder.lengthCoefficient;
    // The counter lives in the saver, so a body with two faces writes 0 and 1 and the next body
    // goes on at 2. A failed write is logged, uses up its number and does not stop the others.
    for (const auto& face : faces)
        WriteDump(*CreateFileModelFromShape(face, contexts, uncertainty),
                  *saver.folder + "/FaultyFace_" + std::to_string(saver.counter++) + ".stp");
}

} // namespace orvek::internal
