/*
 * Derives names and file names from entities, with fallbacks for absent or empty fields, and
 * passes layers and file properties on to the model. The layer map in the transfer context records
 * which names are done, so it links the files of one import.
 */
#include <STEPModelG/STEPModelG_Helper.hpp>

#include <ModelData/ModelData_Model.hpp>
#include <ModelData/ModelData_PropertyTable.hpp>
#include <STEPBase/STEPBase_TransferContext.hpp>
#include <STEPModelG/STEPModelG_StructuredModel.hpp>

namespace orvek::internal {

Base_UTF16String STEPModelG_Helper::Name(const STEPSchema_ProductDefinition& definition)
{
    if (!definition.formation || !definition.formation->of_product)
        return {};
    const STEPSchema_Product& product = *definition.formation->of_product;
    return product.id.empty() ? product.name : product.id;
}

Base_UTF16String STEPModelG_Helper::Name(const STEPSchema_NextAssemblyUsageOccurrence& occurrence)
{
    return occurrence.description ? *occurrence.description : occurrence.name;
}

Base_String STEPModelG_Helper::ExternalFileName(const STEPSchema_AppliedExternalIdentificationAssignment& assignment)
{
    // The source is followed only if the assigned id is empty and a source exists. With neither,
    // the empty id itself is returned.
    if (!assignment.assigned_id.empty() || !assignment.source)
        return assignment.assigned_id;
    const auto* identifier = STEPSchema_As<STEPSchema_IdentifierEntity>(assignment.source->source_id);
    return identifier ? identifier->value : Base_String();
}

void STEPModelG_Helper::ConvertLayers(const std::vector<std::shared_ptr<const STEPModelG_StructuredModel>>& models,
                                      ModelData_Model& model, STEPBase_TransferContext& context)
{
    for (const auto& file : models) {
        for (const auto& assignment : file->myLayerAssignments) {
            // Names are compared across all files: if two files both have a layer "A", the second
            // adds nothing, and its visibility is not consulted.
            if (context.layers.contains(assignment->name))
                continue;
            // Visibility is recorded against the assignment entity, not the layer's name.
            const ModelData_Layer layer(assignment->name, !file->myInvisibleItems.contains(assignment.get()));
            context.layers.emplace(assignment->name, layer);
            model.AddLayer(layer);
        }
    }
}

void STEPModelG_Helper::AddFileProperty(ModelData_SceneGraphElement& element, const Base_UTF16String& path)
{
    ModelData_PropertyTable table;
    table.Add(ModelData_PropertyTable::ExternalFilenamePropertyName(), path);
    element.AddProperties(table);
}

} // namespace orvek::internal
