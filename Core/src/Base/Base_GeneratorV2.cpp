/*
 * Converts objects of three kinds, each at most once per generator, and shares the result among
 * the threads that ask for it. Paste looks up the object's binder, and PasteWith takes it from New
 * through Converting to Done. The thread that wins the first step runs the applier in Convert;
 * others block in WaitFor, unless that would close a cycle of waits. AddMessage records texts on
 * the same binders and passes the serious ones on entities and shapes to a saver.
 */
#include <Base/Base_GeneratorV2.hpp>

#include <Base/Base_GMapper.hpp>

#include <Standard_Failure.hxx>

#include <map>
#include <optional>

namespace orvek::internal {
namespace {

//! Real files nest a dozen levels; this many still fit the stack of a worker thread.
constexpr int kMaxDepth = 128;

thread_local int theDepth = 0;

bool IsError(Message_Gravity gravity)
{
    // Warnings rank above Message_Info too, so they reach the saver along with alarms and
    // failures.
    return gravity > Message_Info;
}

} // namespace

struct Base_GeneratorV2::Mappers
{
    struct Reporting
    {
        Base_UTF16String context;
        Saver saver;
    };

    // Each mapper is empty until its Add method runs; until then Paste returns false for that kind
    // and its messages are dropped.
    std::optional<Base_GMapper<Entity>> entities;
    std::optional<Base_GMapper<Transient>> transients;
    std::optional<Base_GMapper<TopoDS_Shape>> shapes;
    Reporting entityReporting;
    Reporting shapeReporting;

    std::mutex waitMutex;
    // Maps a blocked thread to the binder it waits for; guarded by waitMutex.
    std::map<std::thread::id, const Base_Binder*> awaited;
};

Base_GeneratorV2::Base_GeneratorV2(bool parallel, double unitCoef, double angleCoef, std::shared_ptr<Base_RWInfo> info,
                                   std::shared_ptr<Base_GeneratorContext> context)
    : myParallel(parallel), myUnitCoef(unitCoef), myAngleCoef(angleCoef), myInfo(std::move(info)),
      myContext(std::move(context)), myMappers(std::make_unique<Mappers>())
{
}

Base_GeneratorV2::~Base_GeneratorV2() = default;

std::shared_ptr<Base_GeneratorV2> Base_GeneratorV2::Create(bool parallel, double unitCoef, double angleCoef,
                                                           std::shared_ptr<Base_RWInfo> info,
                                                           std::shared_ptr<Base_GeneratorContext> context)
{
    return std::shared_ptr<Base_GeneratorV2>(
        new Base_GeneratorV2(parallel, unitCoef, angleCoef, std::move(info), std::move(context)));
}

void Base_GeneratorV2::AddHandledObjectMapper(Applier<Entity> applier, const Base_UTF16String& messageContext,
                                              Saver saver)
{
    // Replaces an earlier mapper together with its binders, and Paste reads the field without a
    // lock, so registration has to come before the first Paste.
    myMappers->entities.emplace(myParallel, std::move(applier));
    myMappers->entityReporting = {messageContext, std::move(saver)};
}

void Base_GeneratorV2::AddShapeMapper(Applier<TopoDS_Shape> applier, const Base_UTF16String& messageContext,
                                      Saver saver)
{
    myMappers->shapes.emplace(myParallel, std::move(applier));
    myMappers->shapeReporting = {messageContext, std::move(saver)};
}

void Base_GeneratorV2::AddTransientMapper(Applier<Transient> applier)
{
    myMappers->transients.emplace(myParallel, std::move(applier));
}

//! False when the wait would never end: the binder's thread is this one, or waits for this one through others.
bool Base_GeneratorV2::WaitFor(const Base_Binder& binder)
{
    const auto self = std::this_thread::get_id();
    auto& awaited = myMappers->awaited;
    std::unique_lock lock(myMappers->waitMutex);
    // Follows the chain from binder to converting thread to the binder that thread awaits. If A
    // converts X and waits for Y, and B converts Y and asks for X, then B's walk goes from X to A
    // to Y and ends at B itself, so B must not wait.
    for (const Base_Binder* link = &binder; link && link->myState == Base_Binder::State::Converting;) {
        const std::thread::id converter = link->myConverter;
        if (converter == self)
            return false;
        const auto next = awaited.find(converter);
        link = next == awaited.end() ? nullptr : next->second;
    }
    // Registered under the same lock as the walk; otherwise two threads could each find no cycle
    // and then wait for each other.
    awaited[self] = &binder;
    lock.unlock();

    binder.myState.wait(Base_Binder::State::Converting);

    lock.lock();
    awaited.erase(self);
    return true;
}

template <class Mapper, class Object>
void Base_GeneratorV2::Convert(Mapper& mapper, const Object& object, Base_Binder& binder, Base_GDriverContext& context)
{
    // The destructor runs on every way out, including exceptions not caught below, so waiting
    // threads are always woken. It marks the binder Done only after the result is in place.
    struct Conversion
    {
        explicit Conversion(Base_Binder& binder) : binder(binder)
        {
            binder.myConverter.store(std::this_thread::get_id(), std::memory_order_release);
            ++theDepth;
        }
        ~Conversion()
        {
            --theDepth;
            binder.myState = Base_Binder::State::Done;
            binder.myState.notify_all();
        }
        Base_Binder& binder;
    } conversion(binder);

    // The count already includes this conversion, so the 128th nested level still runs and the
    // 129th fails. The binder ends up Done with a null result and is not tried again.
    if (theDepth > kMaxDepth)
        return AddMessage(object, Message_Fail, "References are nested too deeply");

    try {
        Transient result;
        mapper.Applier().Apply(object, result, context);
        binder.myResult = std::move(result);
    } catch (const Standard_Failure& failure) {
        const std::string text = std::string(failure.DynamicType()->Name()) + ": " + failure.GetMessageString();
        AddMessage(object, Message_Fail, ("Conversion failed with " + text).c_str());
    }
}

template <class Mapper, class Object>
bool Base_GeneratorV2::PasteWith(Mapper& mapper, const Object& object, Transient& result, Base_Binder*& binder,
                                 Base_GDriverContext& context)
{
    binder = mapper && Base_GMapperTypeTraits::Address(object) ? &mapper->Bind(object) : nullptr;
    if (!binder)
        return false;

    // After a cancel nothing new is started, but results already finished are still handed out.
    auto state = binder->myState.load(std::memory_order_acquire);
    if (state == Base_Binder::State::New && myStatus.WasCanceled())
        return false;

    // Only one thread can win the exchange. For a loser it reloads the state, so the next branch
    // waits if the winner is still converting and is skipped if it is done.
    if (state == Base_Binder::State::New &&
        binder->myState.compare_exchange_strong(state, Base_Binder::State::Converting)) {
        Convert(*mapper, object, *binder, context);
    } else if (state == Base_Binder::State::Converting && !WaitFor(*binder)) {
        AddMessage(object, Message_Fail, "Cyclic reference");
        return false;
    }
    // The binder is Done by now. A null result means that the conversion failed, and later calls
    // return false without repeating it.
    result = binder->myResult;
    return !result.IsNull();
}

bool Base_GeneratorV2::Paste(const Entity& entity, Transient& result, Base_Binder*& binder,
                             Base_GDriverContext& context)
{
    return PasteWith(myMappers->entities, entity, result, binder, context);
}

bool Base_GeneratorV2::Paste(const Transient& object, Transient& result, Base_Binder*& binder,
                             Base_GDriverContext& context)
{
    return PasteWith(myMappers->transients, object, result, binder, context);
}

bool Base_GeneratorV2::Paste(const TopoDS_Shape& shape, Transient& result, Base_Binder*& binder,
                             Base_GDriverContext& context)
{
    return PasteWith(myMappers->shapes, shape, result, binder, context);
}

// After a cancel every unfinished parent fails for want of its children, which says nothing about the data.
void Base_GeneratorV2::AddMessage(const Entity& entity, Message_Gravity gravity, const TCollection_ExtendedString& text)
{
    if (!entity || !myMappers->entities || myStatus.WasCanceled())
        return;

    const auto& [context, saver] = myMappers->entityReporting;
    // Add comes first, so informational texts stay on the binder too, and an immediate repeat does
    // not reach the saver again.
    if (!myMappers->entities->Bind(entity).Add(gravity, text) || !IsError(gravity) || !saver)
        return;

    const Base_UTF16String description(text);
    const std::string label = entity->Label();
    saver->SaveError(entity, description, context, label.empty() ? description : label + ": " + description);
}

void Base_GeneratorV2::AddMessage(const Transient& object, Message_Gravity gravity,
                                  const TCollection_ExtendedString& text)
{
    // Messages on transients stay on their binder; no saver hears of them, and a cancel does not
    // silence them.
    if (!object.IsNull() && myMappers->transients)
        myMappers->transients->Bind(object).Add(gravity, text);
}

void Base_GeneratorV2::AddMessage(const TopoDS_Shape& shape, Message_Gravity gravity,
                                  const TCollection_ExtendedString& text)
{
    if (shape.IsNull() || !myMappers->shapes || myStatus.WasCanceled())
        return;

    const auto& [context, saver] = myMappers->shapeReporting;
    if (myMappers->shapes->Bind(shape).Add(gravity, text) && IsError(gravity) && saver)
        saver->AddError(shape, Base_UTF16String(text), context);
}

Message_Msg Base_GeneratorV2::tr(const char* text)
{
    // The constructor would look the text up as a key.
    Message_Msg message;
    message.Set(text);
    return message;
}

const Base_Binder* Base_GeneratorV2::Find(const Base_HandledObject* entity) const
{
    return myMappers->entities ? myMappers->entities->Find(entity) : nullptr;
}

void Base_GeneratorV2::ForEachEntity(const std::function<void(const Entity&, const Base_Binder&)>& visit) const
{
    // Also visits entities without a result, such as those that were left unconverted by a cancel.
    if (myMappers->entities)
        myMappers->entities->ForEach(visit);
}

} // namespace orvek::internal
