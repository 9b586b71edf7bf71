#pragma once

#include <ModelData/ModelData_Assembly.hpp>
#include <ModelData/ModelData_Model.hpp>
#include <ModelData/ModelData_Part.hpp>
#include <STEP/STEP_Writer.hpp>
#include <Support/Part21.hpp>

#include <functional>

namespace orvek::test {

using Texts = std::vector<std::string>;

//! A model, written into a folder of its own. Throws when the write fails.
class Written
{
public:
    using Options = std::function<void(STEP_WriterParameters&)>;

    explicit Written(const ModelData_Model& model, const Options& options = {}, const std::string& fileName = "out.stp",
                     const ModelData_SceneGraphElementFilter& filter = {});

    //! The data section of a file; of the main one by default.
    std::string Text(const std::string& fileName = "") const;
    std::size_t Count(std::string_view text, const std::string& fileName = "") const;

    //! The instances of class T in the main file, in the file's order.
    template <class T>
    std::vector<boost::intrusive_ptr<T>> All() const
    {
        std::vector<boost::intrusive_ptr<T>> found;
        for (const auto& entity : myEntities->Entities())
            if (const auto match = internal::STEPSchema_Cast<T>(entity))
                found.push_back(match);
        return found;
    }

    template <class T>
    std::size_t Count() const
    {
        return All<T>().size();
    }

    //! The descriptions of the export errors.
    Texts Errors() const;

    //! Every B-rep representation of a part, or only what a reader takes with its default parameters.
    enum class Reading
    {
        EveryRepresentation,
        ByDefault
    };

    ModelData_Model Read(Reading reading = Reading::EveryRepresentation) const;
    //! The first root of what is read.
    ModelData_Part ReadPart(Reading reading = Reading::EveryRepresentation) const
    {
        return Read(reading).Roots().at(0).As<ModelData_Part>();
    }

    TemporaryFolder folder;
    STEP_Writer writer;

private:
    std::string myFileName;
    std::shared_ptr<internal::STEPBase_Model> myEntities;
};

Written::Options InUnit(Base_LengthUnit unit);
Written::Options InMode(STEP_WriterParameters::ExternalReferencesModeType mode);
Written::Options InSchema(STEP_WriterParameters::SchemaType schema);

ModelData_Model ModelOf(const std::vector<ModelData_SceneGraphElement>& roots);

} // namespace orvek::test
