#pragma once

#include <Base/Base_Binder.hpp>
#include <Base/Base_ErrorSaver.hpp>
#include <Base/Base_ProgressStatus.hpp>

#include <Message_Msg.hxx>

class TopoDS_Shape;

namespace orvek::internal {

class Base_GeneratorV2;

//! What a format wants all the drivers of one generator to know.
struct Base_GeneratorContext
{
    virtual ~Base_GeneratorContext() = default;
};

//! What a driver hands to the drivers of the objects that it pastes; derived classes add to it.
class Base_GDriverContext
{
public:
    explicit Base_GDriverContext(Base_GeneratorV2& generator) : myGenerator(generator) {}
    virtual ~Base_GDriverContext() = default;

    Base_GeneratorV2& Generator() const { return myGenerator; }

private:
    Base_GeneratorV2& myGenerator;
};

//! Converts the objects of one kind, leaving the result null on failure. Called from several threads at once.
//! It may paste other objects, but must not do so from a parallel loop of its own.
template <class Object>
struct Base_GDriverApplier
{
    virtual ~Base_GDriverApplier() = default;
    virtual void Apply(const Object& object, Handle(Standard_Transient) & result,
                       Base_GDriverContext& context) const = 0;
};

//! Converts a graph of objects, each object once, and keeps the results and messages. There are three kinds of object:
//! entities, Open CASCADE geometry, and shapes. Edges and vertices count as the same object whatever their
//! orientation; other shapes do not.
//!
//! Register the appliers first. After that a parallel generator is safe from any number of threads.
class ORVEK_CORE_EXPORT Base_GeneratorV2
{
public:
    using Entity = boost::intrusive_ptr<Base_HandledObject>;
    using Transient = Handle(Standard_Transient);

    template <class Object>
    using Applier = std::shared_ptr<const Base_GDriverApplier<Object>>;
    using Saver = std::shared_ptr<const Base_ErrorSaver>;

    static std::shared_ptr<Base_GeneratorV2> Create(bool parallel, double unitCoef, double angleCoef,
                                                    std::shared_ptr<Base_RWInfo> info,
                                                    std::shared_ptr<Base_GeneratorContext> context);
    ~Base_GeneratorV2();

    bool IsParallel() const { return myParallel; }

    //! Millimetres per length unit of the file.
    double UnitCoef() const { return myUnitCoef; }

    //! Radians per angle unit of the file.
    double AngleCoef() const { return myAngleCoef; }

    const std::shared_ptr<Base_RWInfo>& Info() const { return myInfo; }
    const std::shared_ptr<Base_GeneratorContext>& Context() const { return myContext; }

    //! The context when it is of class C; null when there is none, or one of another class.
    template <class C>
    const C* ContextAs() const
    {
        return dynamic_cast<const C*>(myContext.get());
    }
    Base_ProgressStatus& ProgressStatus() { return myStatus; }

    //! Warnings and failures go to the saver, with `messageContext` as the name of what is being converted.
    void AddHandledObjectMapper(Applier<Entity> applier, const Base_UTF16String& messageContext, Saver saver);
    void AddShapeMapper(Applier<TopoDS_Shape> applier, const Base_UTF16String& messageContext, Saver saver);
    void AddTransientMapper(Applier<Transient> applier);

    //! Converts the object unless that was done before, and returns whether it has a result. `binder` is null only for
    //! a null object. An Open CASCADE exception, an object that needs itself and a chain that is too deep become
    //! failure messages. Once the status is cancelled, nothing more is converted.
    bool Paste(const Entity& entity, Transient& result, Base_Binder*& binder, Base_GDriverContext& context);
    bool Paste(const Transient& object, Transient& result, Base_Binder*& binder, Base_GDriverContext& context);
    bool Paste(const TopoDS_Shape& shape, Transient& result, Base_Binder*& binder, Base_GDriverContext& context);

    void AddMessage(const Entity& entity, Message_Gravity gravity, const TCollection_ExtendedString& text);
    void AddMessage(const Transient& object, Message_Gravity gravity, const TCollection_ExtendedString& text);
    void AddMessage(const TopoDS_Shape& shape, Message_Gravity gravity, const TCollection_ExtendedString& text);

    //! The message for an English text; Arg fills its "%d".
    static Message_Msg tr(const char* text);

    //! The record of an entity that was pasted or got a message, else null.
    const Base_Binder* Find(const Base_HandledObject* entity) const;

    //! The records of all such entities, in no fixed order. Not while another thread pastes.
    void ForEachEntity(const std::function<void(const Entity&, const Base_Binder&)>& visit) const;

private:
    struct Mappers;

    Base_GeneratorV2(bool parallel, double unitCoef, double angleCoef, std::shared_ptr<Base_RWInfo> info,
                     std::shared_ptr<Base_GeneratorContext> context);

    template <class Mapper, class Object>
    bool PasteWith(Mapper& mapper, const Object& object, Transient& result, Base_Binder*& binder,
                   Base_GDriverContext& context);

    template <class Mapper, class Object>
    void Convert(Mapper& mapper, const Object& object, Base_Binder& binder, Base_GDriverContext& context);

    bool WaitFor(const Base_Binder& binder);

    bool myParallel;
    double myUnitCoef;
    double myAngleCoef;
    std::shared_ptr<Base_RWInfo> myInfo;
    std::shared_ptr<Base_GeneratorContext> myContext;
    Base_ProgressStatus myStatus;
    std::unique_ptr<Mappers> myMappers;
};

} // namespace orvek::internal
