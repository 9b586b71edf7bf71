/*
 * Decides which objects count as the same and keeps one Base_Binder for each distinct object that
 * is bound. The traits hash a key, the hash picks a shard, and the shard's lock covers just the
 * lookup or insertion. The binder handed out is used after that lock is released, so it has to
 * guard its own state.
 */
#pragma once

#include <Base/Base_GeneratorV2.hpp>

#include <TopoDS_Shape.hxx>

#include <boost/unordered/unordered_flat_map.hpp>

#include <mutex>

namespace orvek::internal {

//! When two objects of a generator are the same one.
struct Base_GMapperTypeTraits
{
    using is_transparent = void;

    static const void* Address(const Base_HandledObject* entity) { return entity; }
    static const void* Address(const Base_GeneratorV2::Entity& entity) { return entity.get(); }
    static const void* Address(const Base_GeneratorV2::Transient& object) { return object.get(); }
    static const void* Address(const TopoDS_Shape& shape) { return shape.TShape().get(); }

    template <class Object>
    std::size_t operator()(const Object& object) const
    {
        return reinterpret_cast<std::uintptr_t>(Address(object));
    }

    // Leaves the orientation out, so shapes that compare equal below also hash equal.
    std::size_t operator()(const TopoDS_Shape& shape) const { return shape.HashCode(IntegerLast()); }

    template <class A, class B>
    bool operator()(const A& a, const B& b) const
    {
        return Address(a) == Address(b);
    }

    bool operator()(const TopoDS_Shape& a, const TopoDS_Shape& b) const
    {
        // Both orientations of an edge or a vertex share one record, whereas a reversed face, wire
        // or larger shape gets its own: the enumeration runs from compound to vertex.
        return a.IsSame(b) && (a.ShapeType() >= TopAbs_EDGE || a.Orientation() == b.Orientation());
    }
};

//! A generator's applier and records for one kind of object. The records lie in shards, each with its own lock, so that
//! threads rarely meet.
template <class Object>
class Base_GMapper
{
public:
    Base_GMapper(bool parallel, Base_GeneratorV2::Applier<Object> applier)
        : myApplier(std::move(applier)), myShards(parallel ? kParallelShards : 1)
    {
    }

    const Base_GDriverApplier<Object>& Applier() const { return *myApplier; }

    Base_Binder& Bind(const Object& object)
    {
        Shard& shard = ShardOf(object);
        const std::lock_guard lock(shard.mutex);
        auto& binder = shard.binders[object];
        if (!binder)
            binder = std::make_unique<Base_Binder>();
        return *binder;
    }

    template <class Key>
    const Base_Binder* Find(const Key& key)
    {
        Shard& shard = ShardOf(key);
        const std::lock_guard lock(shard.mutex);
        const auto found = shard.binders.find(key);
        return found == shard.binders.end() ? nullptr : found->second.get();
    }

    template <class Visit>
    void ForEach(const Visit& visit) const
    {
        // Takes no locks, so no thread may be binding meanwhile.
        for (const Shard& shard : myShards)
            for (const auto& [object, binder] : shard.binders)
                visit(object, *binder);
    }

private:
    // Must be a power of two, because ShardOf masks with the size less one: 32 shards give the
    // mask 31, which keeps bits 32 to 36 of the product, and a single shard gives 0.
    static constexpr std::size_t kParallelShards = 32;
    static constexpr std::size_t kCacheLine = 64;

    using Traits = Base_GMapperTypeTraits;
    using Record = std::pair<const Object, std::unique_ptr<Base_Binder>>;

    struct alignas(kCacheLine) Shard
    {
        Base_SpinMutex mutex;
        // Holding binders by pointer keeps their addresses fixed when the flat map grows and moves
        // its entries.
        boost::unordered_flat_map<Object, std::unique_ptr<Base_Binder>, Traits, Traits, Base_Allocator<Record>> binders;
    };

    template <class Key>
    Shard& ShardOf(const Key& key)
    {
        // Addresses are aligned, so the low bits say nothing until they are mixed with the others.
        constexpr std::uint64_t kMixer = 0xD6E8FEB86659FD93;
        return myShards[(Traits()(key) * kMixer >> 32) & (myShards.size() - 1)];
    }

    Base_GeneratorV2::Applier<Object> myApplier;
    std::vector<Shard> myShards;
};

} // namespace orvek::internal
