#pragma once

#include <STEPModelG/STEPModelG_PolyRepresentationProvider.hpp>

namespace orvek::internal {

//! Turns the faces of the TESSELLATED_SOLIDs and TESSELLATED_SHELLs among its items into triangle sets.
//!
//! A face with a style of its own becomes a set of its own. The other faces of a shell take the shell's colour, and are
//! joined into one set when they all share one coordinates list.
class STEPModelG_TessellatedPolyRepresentationProvider : public STEPModelG_PolyRepresentationProvider
{
public:
    using STEPModelG_PolyRepresentationProvider::STEPModelG_PolyRepresentationProvider;

    void Feed(ModelData_PolyRepresentation& representation, Base_ProgressStatus& status) const override;

private:
    using Face = boost::intrusive_ptr<STEPSchema_TessellatedFace>;

    void AddShell(const STEPSchema_RepresentationItem& shell,
                  const STEPModelG_Entities<STEPSchema_TessellatedStructuredItem>& entries,
                  ModelData_PolyRepresentation& representation) const;
    void AddJoinedFaces(const STEPSchema_RepresentationItem& shell, const std::vector<Face>& faces,
                        ModelData_PolyRepresentation& representation) const;
    void AddFace(const STEPSchema_TessellatedFace& face, const ModelData_Appearance& appearance,
                 ModelData_PolyRepresentation& representation) const;
};

} // namespace orvek::internal
