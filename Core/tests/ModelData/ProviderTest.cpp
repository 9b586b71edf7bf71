/*
 * Exercises data that is made on first use, for representations and property tables. Most tests
 * use a provider that adds one shape, runs a given action and then adds another, so a size of 1
 * reveals a feed that stopped halfway. The action counts, waits, throws or cancels. Reads come
 * either directly through Get or through the last step of an import, which feeds what the model
 * holds unless conversion is delayed.
 */
#include <Base/Base_Parallel.hpp>
#include <Base/Base_ReaderParametersImpl.hpp>
#include <ModelData/ModelData_Model.hpp>
#include <ModelData/ModelData_PolyPointSet.hpp>
#include <ModelData/ModelData_PolyRepresentationImpl.hpp>
#include <ModelData/ModelData_PropertyTable.hpp>
#include <ModelG/ModelG_ReaderHelper.hpp>

#include <gtest/gtest.h>

using namespace orvek;
using namespace orvek::internal;

namespace {

//! Adds a shape, runs an action, and adds a second shape unless that cancelled the status.
class TwoShapes : public ModelData_PolyRepresentationImpl::Provider
{
public:
    using Action = std::function<void(Base_ProgressStatus&)>;

    explicit TwoShapes(Action between) : myBetween(std::move(between)) {}

    void Feed(ModelData_PolyRepresentation& representation, Base_ProgressStatus& status) const override
    {
        ModelData_PolyPointSet shape;
        shape.Add({});
        representation.Add(shape);
        myBetween(status);
        if (!status.WasCanceled())
            representation.Add(shape);
    }

private:
    Action myBetween;
};

// Nothing is fed here: the action first runs when the representation is read or an import is
// finalized.
ModelData_PolyRepresentation Lazy(TwoShapes::Action between)
{
    ModelData_PolyRepresentation representation;
    representation.AddProvider(std::make_shared<TwoShapes>(std::move(between)));
    return representation;
}

TEST(Providers, AreFedOnceAndWhollyWhileTheirReadersShareThreadsWithThem)
{
    // Feeds run on several threads at once, so the counter has to be atomic.
    std::atomic<int> feeds = 0;
    std::vector<ModelData_PolyRepresentation> representations;
    for (int i = 0; i < 20; ++i) {
        representations.push_back(Lazy([&](Base_ProgressStatus&) {
            ++feeds;
            // The nested parallel loop draws out the feed between its two shapes, giving other
            // reads of the same representation time to arrive while it is incomplete.
            Base_ParallelFor(true, 32, [](std::size_t) { std::this_thread::sleep_for(std::chrono::microseconds(50)); });
        }));
    }

    std::atomic<int> complete = 0;
    // Each representation is read 50 times. A read that saw a partial feed would find one shape
    // and add 0, leaving the sum below 1000.
    Base_ParallelFor(true, 1000, [&](std::size_t i) { complete += representations[i % 20].Get().Size() == 2; });
    EXPECT_EQ(feeds, 20);
    EXPECT_EQ(complete, 1000);
}

TEST(Providers, AreReleasedWhenFedWhenTheyThrowAndWithAnUnfedOwner)
{
    const auto token = std::make_shared<int>();
    const auto fed = Lazy([token](Base_ProgressStatus&) {});
    const auto failing = Lazy([token](Base_ProgressStatus&) { throw std::runtime_error("bad"); });
    auto unfed = Lazy([token](Base_ProgressStatus&) {});
    // The local pointer and the copy captured by each of the three actions make 4.
    ASSERT_EQ(token.use_count(), 4);

    fed.Get();
    EXPECT_THROW(failing.Get(), std::runtime_error);
    unfed = {};
    // All three actions are gone: one after its feed, one after its exception, one with the
    // representation that was overwritten.
    EXPECT_EQ(token.use_count(), 1);
    // The failed feed is not repeated, so this read does not throw and finds the shape added
    // before the exception.
    EXPECT_EQ(failing.Get().Size(), 1u);
}

TEST(Providers, AreFedByTheImportUnlessItIsDelayed)
{
    struct Counter : ModelData_PropertyTable::Provider
    {
        explicit Counter(std::atomic<int>& feeds) : feeds(feeds) {}
        void Feed(ModelData_PropertyTable&) const override { ++feeds; }

        // A reference, so that the tables and the part's representation add to one count; the
        // counter must outlive them.
        std::atomic<int>& feeds;
    };

    for (const bool delayed : {false, true}) {
        std::atomic<int> feeds = 0;
        const ModelData_Part part(Lazy([&](Base_ProgressStatus&) { ++feeds; }));
        ModelData_Assembly top("Top");
        const ModelData_SceneGraphElement elements[] = {part, top, top.AddInstance(part), top.AddInstance(part)};
        // The loop variable is a copy, yet the table must reach the element in the model, so
        // copies of an element have to share their data.
        for (ModelData_SceneGraphElement element : elements) {
            ModelData_PropertyTable table;
            table.AddProvider(std::make_shared<Counter>(feeds));
            element.AddProperties(table);
        }
        ModelData_Model model;
        model.AddRoot(top);

        Base_ReaderParametersImpl parameters;
        parameters.DelayedConversion = delayed;
        Base_ProgressStatus status;
        ModelG_ReaderHelper::FinalizeImport(model, parameters, status);
        // Four tables and one representation make 5. The part is fed once although two instances
        // refer to it.
        EXPECT_EQ(feeds, delayed ? 0 : 5);
    }
}

TEST(Providers, CompleteOnDemandWhatACancelledImportLeft)
{
    int feeds = 0;
    // Both representations share this counter, so the first feed of either cancels and later ones
    // run to their end.
    const auto cancelFirstFeed = [&](Base_ProgressStatus& status) {
        if (++feeds == 1)
            status.Cancel();
    };
    const auto interrupted = Lazy(cancelFirstFeed);
    const auto untouched = Lazy(cancelFirstFeed);
    ModelData_Model model;
    model.AddRoot(ModelData_Part(interrupted));
    model.AddRoot(ModelData_Part(untouched));

    Base_ReaderParametersImpl parameters;
    // Without threads the first root is fed before the second is reached, and the cancellation
    // then leaves the second unfed.
    parameters.Parallel = false;
    Base_ProgressStatus status;
    ModelG_ReaderHelper::FinalizeImport(model, parameters, status);

    EXPECT_EQ(feeds, 1);
    // The cancelled feed left one shape and this read feeds again. The size is 2 and not 3, so the
    // partial content must be dropped first.
    EXPECT_EQ(interrupted.Get().Size(), 2u);
    EXPECT_EQ(untouched.Get().Size(), 2u);
}

} // namespace
