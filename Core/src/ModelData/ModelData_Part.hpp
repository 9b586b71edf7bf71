#pragma once

#include <ModelData/ModelData_BRepRepresentation.hpp>
#include <ModelData/ModelData_PolyRepresentation.hpp>
#include <ModelData/ModelData_RepresentationSelector.hpp>
#include <ModelData/ModelData_SceneGraphElement.hpp>

namespace orvek {

//! A product with geometry: at most one B-rep representation and any number of polygonal ones.
//!
//! Asking for a representation converts nothing yet; asking the representation for its contents does. Representations
//! may be added while other threads read the part, as a writer does when it derives one.
class ORVEK_CORE_EXPORT ModelData_Part : public ModelData_SceneGraphElement
{
public:
    class RepresentationVisitor
    {
    public:
        virtual ~RepresentationVisitor() = default;
        virtual void operator()(const ModelData_PolyRepresentation& representation) = 0;
        virtual void operator()(const ModelData_BRepRepresentation& representation) = 0;
    };

    ModelData_Part() = default;
    explicit ModelData_Part(const Base_UTF16String& name);
    explicit ModelData_Part(const ModelData_BRepRepresentation& representation, const Base_UTF16String& name = {});
    explicit ModelData_Part(const ModelData_PolyRepresentation& representation, const Base_UTF16String& name = {});

    static constexpr int GetTypeId() { return 11; }

    //! Null when the part has none.
    ModelData_BRepRepresentation BRepRepresentation() const;
    void SetBRepRepresentation(const ModelData_BRepRepresentation& representation);

    std::vector<ModelData_PolyRepresentation> PolyRepresentations() const;

    //! A null representation is ignored.
    void AddPolyRepresentation(const ModelData_PolyRepresentation& representation);

    //! Visits the representations of the kinds in `mask` (bits of ModelData_RepresentationMask), the B-rep first.
    void Accept(RepresentationVisitor& visitor, int mask = ModelData_RM_Any) const;
};

} // namespace orvek
