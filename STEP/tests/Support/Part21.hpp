#pragma once

#include <Base/Base_RWInfo.hpp>
#include <STEPBase/STEPBase_Model.hpp>
#include <STEPSchema/STEPSchema.hpp>
#include <Support/TemporaryFolder.hpp>

#include <stdexcept>

namespace orvek::test {

//! A whole file around the records of a data section, which start in its fourth line.
std::string Part21File(std::string_view records);

//! The entities of a whole file; null when it is refused, with the reason in the info.
std::shared_ptr<internal::STEPBase_Model> ParseFile(std::string_view text, const std::shared_ptr<Base_RWInfo>& info,
                                                    bool parallel = false);

//! The entities of a data section. Keep the model for as long as they are used. Throws when a record is malformed.
std::shared_ptr<internal::STEPBase_Model> ParseRecords(std::string_view records);

//! A written file from its data section on, that is without its name and time stamp.
std::string DataSection(const std::string& file);

//! The records of an entity and of all that it refers to, as they are written, on one line.
std::string Records(const boost::intrusive_ptr<internal::STEPSchema_BaseEntity>& root);

//! The instance #number. Throws when there is none, or when it is no T.
template <class T = internal::STEPSchema_BaseEntity>
boost::intrusive_ptr<T> Entity(const std::shared_ptr<internal::STEPBase_Model>& model, std::uint64_t number)
{
    for (const auto& entity : model->Entities())
        if (entity->InstanceNumber() == number && internal::STEPSchema_As<T>(entity))
            return internal::STEPSchema_Cast<T>(entity);
    throw std::out_of_range("no such instance: #" + std::to_string(number));
}

} // namespace orvek::test
