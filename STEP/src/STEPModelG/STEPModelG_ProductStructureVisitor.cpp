/*
 * Walks products and their usages depth first and tells the scene graph builder what is entered
 * and left. Pending work lies in mySteps, used as a stack: an entering step pushes its leaving
 * step first and its children above that, so the children are done before it is left. myElements
 * remembers what has been mapped, while myOpenProducts and myOpenFiles hold the path from the
 * root, against which usages and links are checked for cycles.
 */
#include <STEPModelG/STEPModelG_ProductStructureVisitor.hpp>

#include <STEPModelG/STEPModelG_Helper.hpp>

#include <utility>

namespace orvek::internal {

namespace {

using Model = STEPModelG_StructuredModel;

constexpr const char* kCyclicUsage = "Cyclic product structure";
constexpr const char* kCyclicFiles = "Cyclic file reference";

Base_UTF16String ProductName(const STEPSchema_BaseEntity& product)
{
    if (const auto* definition = STEPSchema_As<STEPSchema_ProductDefinition>(product))
        return STEPModelG_Helper::Name(*definition);
    return STEPModelG_Helper::Name(*STEPSchema_As<STEPSchema_Representation>(product));
}

} // namespace

void STEPModelG_ProductStructureVisitor::AcceptRoots(const Base_ProgressStatus& status)
{
    EnterFile(myRepository.MainFile(), {});
    while (!mySteps.empty()) {
        // Copied and popped before it runs, since running it can push further steps onto the same
        // vector.
        const Step step = mySteps.back();
        mySteps.pop_back();

        // Stopping only here never leaves an instance without its product.
        const bool beginsComponent = step.action == Action::EnterUsage || !step.parent;
        if (beginsComponent && status.WasCanceled())
            return;
        Run(step);
    }
}

void STEPModelG_ProductStructureVisitor::Run(const Step& step)
{
    // Steps of several files can lie on the stack together, so the file is set anew for each one.
    myCurrentFile = step.file;
    switch (step.action) {
    case Action::EnterProduct:
        return EnterProduct(step);
    case Action::EnterUsage:
        return EnterUsage(step);
    case Action::LeaveProduct:
        myOpenProducts.erase(step.entity);
        return myBuilder.VisitLeave();
    case Action::LeaveUsage:
        return myBuilder.VisitLeaveInstance();
    case Action::LeaveFile:
        myOpenFiles.erase(step.file);
        return;
    }
}

void STEPModelG_ProductStructureVisitor::EnterFile(const File& file, const Step& link)
{
    // Roots that are links themselves can lead to one file along many ways, which all put it in the same place.
    const auto [usage, isNew] = myFileUsages.try_emplace(&file);
    // The file is walked again only when the parent differs from the last one: parents A, A, B
    // walk it twice. For the main file the stored null equals the null parent, so it is isNew that
    // lets the first visit through.
    if (std::exchange(usage->second, link.parent) == link.parent && !isNew)
        return;

    myOpenFiles.insert(&file);
    mySteps.push_back({Action::LeaveFile, nullptr, &file, link.parent});
    const auto& roots = file.model->myRoots;
    // Pushed in reverse, so that the first root runs first. The roots take over the parent and
    // user of the link that they replace.
    for (auto root = roots.rbegin(); root != roots.rend(); ++root)
        mySteps.push_back({Action::EnterProduct, root->get(), &file, link.parent, link.user});
}

//! True when the product stands for a loaded file, and so gets no element of its own.
bool STEPModelG_ProductStructureVisitor::VisitExternalReference(const Step& step)
{
    const File* linked = LinkedFile(*step.entity);
    if (!linked)
        return false;
    if (!linked->model) {
        // The user was mapped before this step was pushed, so at() finds it. Returning false then
        // lets the product be walked itself.
        ReportMissingFile(step.user ? myElements.at(step.user) : Element(), linked->path);
        return false;
    }

    // EnterUsage has already refused components that link to an open file, so this catches roots
    // that are links.
    if (myOpenFiles.contains(linked))
        ReportError(*step.entity, ProductName(*step.entity), kCyclicFiles);
    else
        EnterFile(*linked, step);
    return true;
}

void STEPModelG_ProductStructureVisitor::EnterProduct(const Step& step)
{
    if (VisitExternalReference(step))
        return;

    const STEPSchema_BaseEntity& product = *step.entity;
    const auto [element, isNew] = myElements.try_emplace(&product);
    if (isNew)
        element->second = MapProduct(product, ProductName(product));
    myBuilder.VisitEnter(element->second);
    mySteps.push_back({Action::LeaveProduct, &product, step.file, step.parent});
    // A product met again is entered and left, but its usages are not scheduled a second time.
    if (!isNew)
        return;

    myOpenProducts.insert(&product);
    const auto schedule = [&](const auto& usages) {
        for (auto usage = usages.rbegin(); usage != usages.rend(); ++usage)
            mySteps.push_back({Action::EnterUsage, usage->get(), step.file, &product});
    };
    // The stack turns the order round: with instances a and b and mapped item m, the walk takes a,
    // b, m and then leaves the product.
    schedule(Model::Find(CurrentModel().myMappedItems, product));
    schedule(Model::Find(CurrentModel().myInstances, product));
}

void STEPModelG_ProductStructureVisitor::EnterUsage(const Step& step)
{
    const STEPSchema_BaseEntity& usage = *step.entity;
    const auto* occurrence = STEPSchema_As<STEPSchema_NextAssemblyUsageOccurrence>(usage);
    const auto* item = STEPSchema_As<STEPSchema_MappedItem>(usage);
    const STEPSchema_BaseEntity* component =
        occurrence ? STEPSchema_As<STEPSchema_BaseEntity>(occurrence->related_product_definition)
                   : Model::Find(CurrentModel().myMappedItemOwners, usage).get();
    // Checked before the usage is mapped, so a refused one leaves no element behind.
    if (const char* reason = ReasonToRefuse(component))
        return ReportError(usage, occurrence ? STEPModelG_Helper::Name(*occurrence) : STEPModelG_Helper::Name(*item),
                           reason);

    const auto [element, isNew] = myElements.try_emplace(&usage);
    if (isNew)
        element->second = occurrence ? Map(*occurrence) : Map(*item);
    myBuilder.VisitEnterInstance(element->second);
    mySteps.push_back({Action::LeaveUsage, &usage, step.file, step.parent});
    // Lies above LeaveUsage, so the product is visited while its instance is still entered.
    if (isNew)
        mySteps.push_back({Action::EnterProduct, component, step.file, &usage, occurrence ? &usage : step.parent});
}

const char* STEPModelG_ProductStructureVisitor::ReasonToRefuse(const STEPSchema_BaseEntity* component) const
{
    if (!component)
        return "Invalid data";
    if (myOpenProducts.contains(component))
        return kCyclicUsage;
    // LinkedFile may give null, which myOpenFiles never holds, so a product without a link passes.
    return myOpenFiles.contains(LinkedFile(*component)) ? kCyclicFiles : nullptr;
}

//! The other file that a product stands for, loaded or not. A product that names its own file is simply at home there.
const STEPModelG_ProductStructureVisitor::File*
STEPModelG_ProductStructureVisitor::LinkedFile(const STEPSchema_BaseEntity& product) const
{
    const auto& assignment = Model::Find(CurrentModel().myExternalReferences, product);
    const File* file = assignment ? myRepository.Find(STEPModelG_Helper::ExternalFileName(*assignment)) : nullptr;
    return file == myCurrentFile ? nullptr : file;
}

} // namespace orvek::internal
