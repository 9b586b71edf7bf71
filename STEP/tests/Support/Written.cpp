/*
 * Writes a model with STEP_Writer, parses the main file back into entities, and lets tests look at
 * the text, the export errors or the model read again. The constructor does the writing and
 * parsing and throws if either fails, so the const queries rely on what it left in the folder, the
 * writer and the entity list. The free functions make the option callbacks and models that it
 * takes.
 */
#include <Support/Written.hpp>

#include <STEP/STEP_Reader.hpp>

namespace orvek::test {
namespace {

void Require(bool succeeded, const Base_RWInfo& info)
{
    if (!succeeded)
        throw std::runtime_error(info.FailureReason().ToUTF8().Data());
}

} // namespace

Written::Written(const ModelData_Model& model, const Options& options, const std::string& fileName,
                 const ModelData_SceneGraphElementFilter& filter)
    : myFileName(fileName)
{
    // Calling an empty std::function would throw, hence the test. The options must be set before
    // the transfer starts.
    if (options)
        options(writer.Parameters());
    Require(writer.Transfer(model, filter) && writer.WriteFile(folder / fileName), writer.Info());

    const auto info = std::make_shared<Base_RWInfo>();
    myEntities = ParseFile(folder.Read(fileName), info);
    // Both conditions count: entities that came with import errors also fail the construction.
    Require(myEntities && info->ImportErrors().empty(), *info);
}

std::string Written::Text(const std::string& fileName) const
{
    return DataSection(folder.Read(fileName.empty() ? myFileName : fileName));
}

std::size_t Written::Count(std::string_view part, const std::string& fileName) const
{
    const std::string text = Text(fileName);
    std::size_t count = 0;
    // Going on one character after each match counts overlapping ones too: "aa" is found twice in
    // "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

Texts Written::Errors() const
{
    Texts errors;
    for (const Base_ExportError& error : writer.Info().ExportErrors())
        errors.emplace_back(error.description.ToUTF8());
    return errors;
}

ModelData_Model Written::Read(Reading reading) const
{
    STEP_Reader reader;
    if (reading == Reading::EveryRepresentation)
        reader.Parameters().PreferredBRepRepresentationType() = STEP_ReaderParameters::All;
    ModelData_Model model;
    Require(reader.ReadFile(folder / myFileName) && reader.Transfer(model), reader.Info());
    return model;
}

Written::Options InUnit(Base_LengthUnit unit)
{
    return [unit](STEP_WriterParameters& parameters) { parameters.LengthUnit() = unit; };
}

Written::Options InMode(STEP_WriterParameters::ExternalReferencesModeType mode)
{
    return [mode](STEP_WriterParameters& parameters) { parameters.ExternalReferencesMode() = mode; };
}

Written::Options InSchema(STEP_WriterParameters::SchemaType schema)
{
    return [schema](STEP_WriterParameters& parameters) { parameters.SchemaVersion() = schema; };
}

ModelData_Model ModelOf(const std::vector<ModelData_SceneGraphElement>& roots)
{
    ModelData_Model model;
    for (const ModelData_SceneGraphElement& root : roots)
        model.AddRoot(root);
    return model;
}

} // namespace orvek::test
