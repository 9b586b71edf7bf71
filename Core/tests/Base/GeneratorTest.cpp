/*
 * Drives the generator with stub entities whose conversion can wait, throw or ask for another
 * entity. A request goes through the generator to the applier, which runs the node's action and
 * then requests the node it needs, so a chain of nodes becomes a recursion. Failures travel back
 * up as false, while the saver collects the error texts for the tests to compare.
 */
#include <Base/Base_GeneratorV2.hpp>

#include <Standard_ConstructionError.hxx>

#include <gtest/gtest.h>

#include <latch>

using namespace orvek;
using namespace orvek::internal;

namespace {

using Entity = Base_GeneratorV2::Entity;

//! Converts when its action does not throw and the node that it needs converts.
struct Node : Base_HandledObject
{
    // Does not own its target: the fixture's vector keeps the nodes alive, so a cycle makes no
    // ownership loop and a long chain is not destroyed recursively.
    Node* needs = nullptr;
    std::function<void()> action = [] {};
    std::atomic<int> conversions = 0;
};

// Starts a new context on each call, nested ones included, so no context is handed down the chain
// that could reveal a cycle or the depth.
bool Paste(Base_GeneratorV2& generator, const Entity& entity)
{
    Base_GDriverContext context(generator);
    Handle(Standard_Transient) result;
    Base_Binder* binder = nullptr;
    return generator.Paste(entity, result, binder, context);
}

struct Applier : Base_GDriverApplier<Entity>
{
    void Apply(const Entity& entity, Handle(Standard_Transient) & result, Base_GDriverContext& context) const override
    {
        Node& node = static_cast<Node&>(*entity);
        ++node.conversions;
        node.action();
        // When the needed node fails, result stays unset, and that makes this node fail too.
        if (!node.needs || Paste(context.Generator(), node.needs))
            result = new Standard_Transient;
    }
};

struct Saver : Base_ErrorSaver
{
    Saver() : Base_ErrorSaver(nullptr) {}
    void SaveError(const Entity&, const Base_UTF16String& description, const Base_UTF16String&,
                   const Base_UTF16String&) const override
    {
        // Conversions on different threads may report at once.
        const std::lock_guard lock(mutex);
        errors.push_back(description);
    }
    mutable std::mutex mutex;
    mutable std::vector<Base_UTF16String> errors;
};

struct Generator : testing::Test
{
    Generator() { generator->AddHandledObjectMapper(std::make_shared<Applier>(), "", saver); }

    //! A chain in which each node needs the one before.
    void MakeChain(std::size_t length)
    {
        for (std::size_t i = 0; i < length; ++i)
            nodes.emplace_back(new Node)->needs = i ? nodes[i - 1].get() : nullptr;
    }

    // Compares the whole list, so a second error fails the test too. It reads without the lock, so
    // other threads must have finished.
    void ExpectError(const Base_UTF16String& error) { EXPECT_EQ(saver->errors, std::vector{error}); }

    std::shared_ptr<Saver> saver = std::make_shared<Saver>();
    std::shared_ptr<Base_GeneratorV2> generator = Base_GeneratorV2::Create(true, 1.0, 1.0, nullptr, nullptr);
    std::vector<boost::intrusive_ptr<Node>> nodes;
};

} // namespace

TEST_F(Generator, ConvertsEachEntityOnceFromManyThreads)
{
    MakeChain(50);
    // Keeps the first node busy with a nested parallel loop while other threads request it,
    // directly or through the chain. Each node is requested 100 times but may convert only once.
    nodes[0]->action = [] { Base_ParallelFor(true, 1000, [](std::size_t) { std::this_thread::yield(); }); };
    Base_ParallelFor(true, 5000, [&](std::size_t i) { EXPECT_TRUE(Paste(*generator, nodes[i % 50])); });
    for (const auto& node : nodes)
        EXPECT_EQ(node->conversions, 1);
}

TEST_F(Generator, ACycleEnteredAtBothEndsFailsWithoutDeadlock)
{
    MakeChain(2);
    nodes[0]->needs = nodes[1].get();
    // Holds each thread inside its own node until the other has started, so each then needs a node
    // that the other is converting. A plain thread is used because a parallel loop might run both
    // requests on one thread, which would wait here forever.
    std::latch bothStarted(2);
    nodes[0]->action = nodes[1]->action = [&] { bothStarted.arrive_and_wait(); };

    std::thread other([&] { EXPECT_FALSE(Paste(*generator, nodes[0])); });
    EXPECT_FALSE(Paste(*generator, nodes[1]));
    other.join();
    ExpectError("Cyclic reference");
}

TEST_F(Generator, ALongChainFailsWithoutOverflow)
{
    // The request enters at the last node and would recurse 100,000 levels, so the generator has
    // to give up before the stack runs out. The nodes above the failure must add no errors of
    // their own.
    MakeChain(100'000);
    EXPECT_FALSE(Paste(*generator, nodes.back()));
    ExpectError("References are nested too deeply");
}

TEST_F(Generator, AnExceptionBecomesAFailureAndANoteNoError)
{
    MakeChain(1);
    nodes[0]->action = [] { throw Standard_ConstructionError("zero radius"); };
    EXPECT_FALSE(Paste(*generator, nodes[0]));
    generator->AddMessage(nodes[0], Message_Info, Base_GeneratorV2::tr("Edge %d skipped").Arg(3).Get());

    ExpectError("Conversion failed with Standard_ConstructionError: zero radius");
    // The entity can still be found after its conversion failed, and it carries the note, which
    // never reached the saver.
    EXPECT_EQ(Base_UTF16String(generator->Find(nodes[0].get())->Messages(Message_Info).at(0)), "Edge 3 skipped");
}
