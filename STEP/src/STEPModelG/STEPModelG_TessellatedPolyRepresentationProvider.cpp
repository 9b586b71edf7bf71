/*
 * Converts tessellated solids and shells to triangle sets and adds them to a poly representation.
 * Feed takes the items one by one, AddShell sorts the faces of each by style and coordinates, and
 * AddFace or AddJoinedFaces makes the sets. A failure is reported against the entity concerned and
 * the rest of the work goes on, so the result may be partial.
 */
#include <STEPModelG/STEPModelG_TessellatedPolyRepresentationProvider.hpp>

#include <Base/Base_ProgressScope.hpp>
#include <STEPGGeom/STEPGGeom_PolyConverter.hpp>

#include <algorithm>

namespace orvek::internal {

namespace {

constexpr const char* kFaceFailure = "Failed to convert tesselated face";

} // namespace

void STEPModelG_TessellatedPolyRepresentationProvider::Feed(ModelData_PolyRepresentation& representation,
                                                            Base_ProgressStatus& status) const
{
    Base_ProgressScope all(status);
    all.SetRange(0, double(myItems.size()));
    for (const auto& item : myItems) {
        // On cancellation the sets added so far stay in the representation.
        if (status.WasCanceled())
            return;

        // Covers one unit of the range and ends with the iteration, also when the item fails. With
        // 4 items, each one accounts for a quarter of the progress.
        const Base_ProgressScope one(all, 1);
        if (const auto* solid = STEPSchema_As<STEPSchema_TessellatedSolid>(item))
            AddShell(*solid, solid->items, representation);
        else if (const auto* shell = STEPSchema_As<STEPSchema_TessellatedShell>(item))
            AddShell(*shell, shell->items, representation);
        else
            ReportError(*item, "Failed to convert tesselated item");
    }
}

void STEPModelG_TessellatedPolyRepresentationProvider::AddShell(
    const STEPSchema_RepresentationItem& shell,
    const STEPModelG_Entities<STEPSchema_TessellatedStructuredItem>& entries,
    ModelData_PolyRepresentation& representation) const
{
    std::vector<Face> unstyled;
    // Styled faces are added at once and the others are held back, so a shell's styled faces come
    // first in the representation, whatever their order in the file. Entries that are not
    // tessellated faces are passed over without a report.
    for (const auto& entry : entries) {
        const Face face = STEPSchema_Cast<STEPSchema_TessellatedFace>(entry);
        if (face && myStructuredModel->StyledItem(*face))
            AddFace(*face, AppearanceOf(*face), representation);
        else if (face)
            unstyled.push_back(face);
    }
    if (unstyled.empty())
        return;

    // A single unstyled face passes this test by itself and so takes the joined route too.
    const auto sharesCoordinates = [&](const Face& face) { return face->coordinates == unstyled.front()->coordinates; };
    if (std::all_of(unstyled.begin(), unstyled.end(), sharesCoordinates))
        return AddJoinedFaces(shell, unstyled, representation);

    // Faces with different coordinates cannot go into one set, so each gets its own, all with the
    // appearance of the shell.
    const ModelData_Appearance appearance = AppearanceOf(shell);
    for (const Face& face : unstyled)
        AddFace(*face, appearance, representation);
}

void STEPModelG_TessellatedPolyRepresentationProvider::AddJoinedFaces(
    const STEPSchema_RepresentationItem& shell, const std::vector<Face>& faces,
    ModelData_PolyRepresentation& representation) const
{
    ModelData_IndexedTriangleSet set;
    // The converter returns the faces it could not use. They are reported one by one, and the set
    // is still added if the other faces gave any triangles.
    for (const Face& leftOut : STEPGGeom_PolyConverter::ConvertSetOfTessellatedFaces(faces, set, myScale))
        ReportError(*leftOut, kFaceFailure);
    if (set.IsNull())
        return ReportError(shell, "Failed to convert set of tesselated faces");

    set.SetAppearance(AppearanceOf(shell));
    representation.Add(set);
}

void STEPModelG_TessellatedPolyRepresentationProvider::AddFace(const STEPSchema_TessellatedFace& face,
                                                               const ModelData_Appearance& appearance,
                                                               ModelData_PolyRepresentation& representation) const
{
    ModelData_IndexedTriangleSet set;
    // Only complex triangulated faces are converted. For another kind the set stays null, and the
    // face is reported below just like a failed conversion.
    if (const auto* triangulated = STEPSchema_As<STEPSchema_ComplexTriangulatedFace>(face))
        STEPGGeom_PolyConverter::ConvertComplexTriangulatedFace(*triangulated, set, myScale);
    if (set.IsNull())
        return ReportError(face, kFaceFailure);

    set.SetAppearance(appearance);
    representation.Add(set);
}

} // namespace orvek::internal
