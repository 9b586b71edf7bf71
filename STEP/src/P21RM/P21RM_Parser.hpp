#pragma once

#include <P21RM/P21RM_BaseParser.hpp>
#include <STEPBase/STEPBase_Model.hpp>

namespace orvek::internal {

template <class Model>
class P21RM_Parser;

//! The core's Part 21 parser with the keywords of the STEP schema.
//!
//!     P21RM_Parser<STEPBase_Model>(model, parameters, status, info, source).Parse(path);
template <>
class ORVEK_STEP_EXPORT P21RM_Parser<STEPBase_Model> : public P21RM_BaseParser
{
public:
    //! STEPBase_Helper::InitStatic must have run.
    P21RM_Parser(std::shared_ptr<STEPBase_Model> model, const Base_ReaderParametersImpl& parameters,
                 Base_ProgressStatus status, std::shared_ptr<Base_RWInfo> info, Base_FileSource source = {});

    //! Steps of the start-up, which may be repeated.
    static void InitDrivers();
    static void InitCombinedBases();

    static const std::string& GetFormatName();
    static const P21RM_DriverTable& GetDrivers();
    static const std::vector<std::string>& GetCombinedBases();

private:
    void Store(Base_Vector<boost::intrusive_ptr<P21Schema_BaseEntity>> entities) override;

    std::shared_ptr<STEPBase_Model> myModel;
};

} // namespace orvek::internal
