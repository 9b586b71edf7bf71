#pragma once

#include <Base/Base_UTF16String.hpp>
#include <STEPSchema/STEPSchema.hpp>

#include <memory>
#include <vector>

namespace orvek {
class ModelData_Model;
class ModelData_SceneGraphElement;
} // namespace orvek

namespace orvek::internal {

class STEPModelG_StructuredModel;
struct STEPBase_TransferContext;

//! Names, layers and small questions about entities that the import asks in several places.
class STEPModelG_Helper
{
public:
    //! The id of the product, or its name when the id is empty.
    static Base_UTF16String Name(const STEPSchema_ProductDefinition& definition);
    //! The description when there is one, even an empty one, else the name.
    static Base_UTF16String Name(const STEPSchema_NextAssemblyUsageOccurrence& occurrence);
    static Base_UTF16String Name(const STEPSchema_MappedItem& item) { return item.name; }
    static Base_UTF16String Name(const STEPSchema_Representation& representation) { return representation.name; }

    //! The assigned id, else the identifier of the source. Empty when the assignment names no file.
    static Base_String ExternalFileName(const STEPSchema_AppliedExternalIdentificationAssignment& assignment);

    //! Adds one layer per distinct name to the model and to the context. The first assignment of a name decides
    //! whether the layer is visible. Layers get their members later, when the bodies are converted.
    static void ConvertLayers(const std::vector<std::shared_ptr<const STEPModelG_StructuredModel>>& models,
                              ModelData_Model& model, STEPBase_TransferContext& context);

    //! Gives an element the property that names the file which holds it.
    static void AddFileProperty(ModelData_SceneGraphElement& element, const Base_UTF16String& path);

    //! What a mapped item places; null when the item is incomplete.
    static boost::intrusive_ptr<STEPSchema_Representation> MappedRepresentation(const STEPSchema_MappedItem& item)
    {
        return item.mapping_source ? item.mapping_source->mapped_representation : nullptr;
    }

    //! Whether an entity, which may be null, is of one of the classes or of a subtype.
    template <typename... Classes>
    static bool IsAnyOf(const STEPSchema_BaseEntity* entity)
    {
        return (STEPSchema_As<Classes>(entity) || ...);
    }
};

} // namespace orvek::internal
