#pragma once

#include <Base/Base_Export.hpp>
#include <Base/Base_Units.hpp>

#include <memory>

namespace orvek {

class ModelData_RepresentationSelector;

namespace internal {
struct Base_WriterParametersImpl;
}

//! The options that the writers of all formats have. This is a handle: copies share the values. Change none of them
//! while a write runs.
class ORVEK_CORE_EXPORT Base_WriterParameters
{
public:
    explicit Base_WriterParameters(std::shared_ptr<internal::Base_WriterParametersImpl> impl) : myImpl(std::move(impl))
    {
    }

    //! Use all cores. Default: true.
    bool& Parallel() const;

    //! Write product and manufacturing information. Default: true.
    bool& WritePMI() const;

    //! The length unit of the file; angles are always radians. Default: millimetres.
    Base_LengthUnit& LengthUnit() const;

    //! Write the parts' B-reps. Default: true.
    bool& WriteBRepRepresentation() const;

    //! Write meshes also for parts that have a B-rep, deriving one where there is none. The default is the format's.
    bool& WritePolyRepresentation() const;

    //! What is written of a part that has no B-rep, or whose mesh is asked for. Default: null, which takes its meshes.
    std::shared_ptr<ModelData_RepresentationSelector>& RepresentationSelector() const;

    const std::shared_ptr<internal::Base_WriterParametersImpl>& Impl() const { return myImpl; }

private:
    std::shared_ptr<internal::Base_WriterParametersImpl> myImpl;
};

} // namespace orvek
