/*
 * Flattens the graphs below the roots into one export model. A root is pushed as a step, and steps
 * are popped until none is left: expanding an entity plans its attributes and parts, and appending
 * one hands it to the model. AcceptRootEntity instead lets a visitor walk from the same roots.
 */
#include <STEPWG/STEPWG_ModelBuilder.hpp>

#include <STEPSchema/STEPSchema_Reflection.hpp>

#include <algorithm>
#include <utility>

namespace orvek::internal {

namespace {

//! Walks a graph into an export model. It keeps a stack of its own, because Accept would cut long chains short and
//! leave the file with references to nothing.
class STEPWG_EntityAppender
{
public:
    explicit STEPWG_EntityAppender(STEPBase_ExportModel& model) : myModel(model) {}

    void AppendGraph(const STEPSchema_BaseEntity& root)
    {
        mySteps.push_back({&root, Action::Expand});
        while (!mySteps.empty()) {
            // A copy is needed, since the step is popped and Expand pushes onto the same vector.
            const Step step = mySteps.back();
            mySteps.pop_back();
            if (step.action == Action::Append)
                myModel.Append(*step.entity);
            else if (myModel.Announce(*step.entity))
                Expand(*step.entity, step.action == Action::ExpandPart);
        }
    }

private:
    enum class Action
    {
        Expand,
        ExpandPart,
        Append
    };

    struct Step
    {
        // Not owned: the roots have to keep the graph alive during the walk.
        const P21Schema_BaseEntity* entity;
        Action action;
    };

    void Expand(const P21Schema_BaseEntity& entity, bool isPart)
    {
        const auto firstNewStep = static_cast<std::ptrdiff_t>(mySteps.size());
        STEPSchema_Dispatch(entity, [&](const auto& typed) { isPart ? PlanOwnAttributes(typed) : PlanRecord(typed); });
        // The last step pushed is the first popped, so plans A, B, C are reversed to come out as
        // A, B, C. Older steps below stay put.
        std::reverse(mySteps.begin() + firstNewStep, mySteps.end());
    }

    // The record is appended after the attributes of the first level visited and before those of
    // later levels. A typed value gets no Append step, as the flag starts false.
    template <class T>
    void PlanRecord(const T& entity)
    {
        bool awaitsNumber = T::kKind != P21Schema_EntityKind::TypedValue;
        STEPSchema_ForEachLevel(entity, [&](const auto& level) {
            PlanOwnAttributes(level);
            if (std::exchange(awaitsNumber, false))
                Plan(entity, Action::Append);
        });
        if constexpr (T::kKind == P21Schema_EntityKind::ComplexInstance)
            PlanParts(entity);
    }

    template <class T>
    void PlanOwnAttributes(const T& entity)
    {
        STEPSchema_ForEachOwnAttribute(entity, [&](const auto& attribute) { PlanAttribute(attribute); });
    }

    template <class A>
    void PlanAttribute(const A& attribute)
    {
        STEPSchema_ForEachEntityIn(attribute, [&](const auto& entity) { Plan(entity, Action::Expand); });
    }

    void PlanParts(const P21Schema_CombinedEntity& entity)
    {
        for (const auto& part : entity.parts) {
            // ExpandPart plans a part's own attributes alone, so no record is appended for the
            // part itself.
            if (part)
                Plan(*part, Action::ExpandPart);
        }
    }

    void Plan(const P21Schema_BaseEntity& entity, Action action) { mySteps.push_back({&entity, action}); }

    STEPBase_ExportModel& myModel;
    Base_Vector<Step> mySteps;
};

} // namespace

std::shared_ptr<STEPBase_ExportModel> STEPWG_ModelBuilder::Build() const
{
    auto model = Base_MakeShared<STEPBase_ExportModel>();
    STEPWG_EntityAppender appender(*model);
    for (const auto& root : roots) {
        if (root)
            appender.AppendGraph(*root);
    }
    return model;
}

void STEPWG_ModelBuilder::AcceptRootEntity(STEPBase_EntityVisitor& visitor) const
{
    for (const auto& root : roots) {
        if (root)
            root->Accept(visitor, true);
    }
}

} // namespace orvek::internal
