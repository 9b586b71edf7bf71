#pragma once

#include <Base/Base_UTF16String.hpp>
#include <STEPBase/STEPBase_ExportModel.hpp>
#include <STEPSchema/STEPSchema.hpp>

#include <memory>
#include <optional>

namespace orvek::internal {

class Base_GeneratorV2;
struct STEPG_GeneratorBuilder;
class STEPModelG_StructuredModel;
class STEPModelWG_Contexts;

//! Cuts pieces out of a read file and writes them as STEP files of their own. The read entities are left as they are,
//! so any number of dumps may run at once.
class STEPG_Dumps
{
public:
    //! One part whose only body is the face. The contexts must have the units of the face's file, and the uncertainty
    //! is in their length unit.
    static std::shared_ptr<STEPBase_ExportModel>
    CreateFileModelFromShape(const boost::intrusive_ptr<STEPSchema_FaceSurface>& face,
                             const STEPModelWG_Contexts& contexts, double uncertainty);

    //! A product with its shapes; without entities when it has none.
    static std::shared_ptr<STEPBase_ExportModel> CreateFileModelFromPart(const STEPSchema_BaseEntity& product,
                                                                         const STEPModelG_StructuredModel& model);

    //! Logs a failure and returns false.
    static bool Write(const STEPBase_ExportModel& model, const Base_UTF16String& path);
};

//! Writes the faces of one part that failed to convert, as FaultyFace_0.stp, FaultyFace_1.stp and so on, into a folder
//! of their own below the given one. A part without such faces gets no folder.
class STEPG_FaultyFaceSaver
{
public:
    explicit STEPG_FaultyFaceSaver(const Base_UTF16String& root) : myRoot(root) {}

    //! Those of one body, in the order of the file. `builder` is the one that made the generator.
    void SaveFaultyFaces(const Base_GeneratorV2& generator, const STEPG_GeneratorBuilder& builder);

private:
    Base_UTF16String myRoot;
    std::optional<Base_UTF16String> myFolder;
    int myCounter = 0;
};

} // namespace orvek::internal
