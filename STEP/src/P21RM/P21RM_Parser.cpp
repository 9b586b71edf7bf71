#include <P21RM/P21RM_Parser.hpp>

#include <P21RM/P21RM_Driver.hpp>

namespace orvek::internal {
namespace {

using Parser = P21RM_Parser<STEPBase_Model>;

P21RM_DriverTable theDrivers;
std::vector<std::string> theCombinedBases;

void Register(const P21Schema_EntityType& type, const P21RM_BaseDriver& driver)
{
    const std::string prefix(type.kind == P21Schema_EntityKind::ComplexInstance ? P21RM_CombinedPrefix : "");
    for (const std::string_view keyword : {type.keyword, type.shortKeyword})
        theDrivers.emplace(prefix + std::string(keyword), &driver);
}

} // namespace

Parser::P21RM_Parser(std::shared_ptr<STEPBase_Model> model, const Base_ReaderParametersImpl& parameters,
                     Base_ProgressStatus status, std::shared_ptr<Base_RWInfo> info, Base_FileSource source)
    : P21RM_BaseParser({GetFormatName(), GetDrivers(), GetCombinedBases()}, parameters, std::move(status),
                       std::move(info), std::move(source)),
      myModel(std::move(model))
{
}

void Parser::InitDrivers()
{
#define REGISTER(Name) Register(STEPSchema_##Name::kType, P21RM_DriverOf<STEPSchema_##Name>);
    STEPSCHEMA_CLASSES(REGISTER)
#undef REGISTER

    // A derived unit that adds nothing; skipping it would turn cubic inches into cubic millimetres.
    theDrivers.emplace("VOLUME_UNIT", &P21RM_DriverOf<STEPSchema_DerivedUnit>);
    // Subtypes of AP242 whose own attributes come last and mean nothing to the reader: the link of semantic PMI to
    // its presentation, and a camera that also clips.
    theDrivers.emplace("DRAUGHTING_MODEL_ITEM_ASSOCIATION_WITH_PLACEHOLDER",
                       &P21RM_SubtypeDriverOf<STEPSchema_DraughtingModelItemAssociation, 1>);
    theDrivers.emplace("CAMERA_MODEL_D3_MULTI_CLIPPING", &P21RM_SubtypeDriverOf<STEPSchema_CameraModelD3, 1>);
}

void Parser::InitCombinedBases()
{
    // The order of the class list puts every base before its supertypes, so the most specific class wins.
    theCombinedBases.clear();
#define LIST_TYPE(Name) &STEPSchema_##Name::kType,
    for (const P21Schema_EntityType* type : {STEPSCHEMA_CLASSES(LIST_TYPE)}) {
        if (type->kind != P21Schema_EntityKind::ComplexInstance)
            continue;
        theCombinedBases.emplace_back(type->keyword);
        theCombinedBases.emplace_back(type->shortKeyword);
    }
#undef LIST_TYPE
}

const std::string& Parser::GetFormatName()
{
    static const std::string name = "STEP";
    return name;
}

const P21RM_DriverTable& Parser::GetDrivers()
{
    return theDrivers;
}

const std::vector<std::string>& Parser::GetCombinedBases()
{
    return theCombinedBases;
}

void Parser::Store(Base_Vector<boost::intrusive_ptr<P21Schema_BaseEntity>> entities)
{
    myModel->Entities().reserve(entities.size());
    for (auto& entity : entities)
        myModel->Entities().emplace_back(static_cast<STEPSchema_BaseEntity*>(entity.detach()), false);
}

} // namespace orvek::internal
