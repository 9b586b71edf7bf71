#pragma once

#include <ModelG/ModelG_SubshapeModifier.hpp>
#include <STEPModelG/STEPModelG_BodyTopology.hpp>
#include <STEPModelG/STEPModelG_StructuredModel.hpp>

#include <cstdint>

namespace orvek::internal {

struct STEPBase_TransferContext;
class STEPModelG_PMIContext;

//! Gives the shapes of one converted body the names, colours, layers and PMI of the entities they were made from.
class STEPModelG_SubshapeAttributeConverter
{
public:
    //! `mask` has the bits of Base_ReaderParameters::SubshapeAttributes. `pmiContext` is null for a part without PMI.
    //! `generator` is the one that the modifier looks the shapes up in.
    STEPModelG_SubshapeAttributeConverter(ModelG_SubshapeModifier modifier, const Base_GeneratorV2& generator,
                                          ModelData_AppearanceRepository& appearances,
                                          const STEPModelG_StructuredModel& structuredModel,
                                          const STEPModelG_PMIContext* pmiContext,
                                          const STEPBase_TransferContext& transferContext, std::uint32_t mask)
        : myModifier(std::move(modifier)), myGenerator(generator), myAppearances(appearances),
          myStructuredModel(structuredModel), myPMIContext(pmiContext), myTransferContext(transferContext), myMask(mask)
    {
    }

    //! Where several entities stand for one shape, such as a bound and its loop, the later one's name and colour stay.
    void Convert(const STEPModelG_BodyTopology::Items& topology, bool colorsBody);

private:
    void Convert(const STEPSchema_RepresentationItem& item, bool isColorAllowed);
    void ConvertMembers(const STEPSchema_GeometricSet& set);
    void ConvertAttributes(const STEPSchema_RepresentationItem& item, bool isColorAllowed);
    void ConvertColor(const STEPSchema_RepresentationItem& item);
    void ConvertLayers(const STEPSchema_RepresentationItem& item);
    void ConvertPMI(const STEPSchema_RepresentationItem& item);

    ModelG_SubshapeModifier myModifier;
    const Base_GeneratorV2& myGenerator;
    ModelData_AppearanceRepository& myAppearances;
    const STEPModelG_StructuredModel& myStructuredModel;
    const STEPModelG_PMIContext* myPMIContext;
    const STEPBase_TransferContext& myTransferContext;
    std::uint32_t myMask;
};

} // namespace orvek::internal
