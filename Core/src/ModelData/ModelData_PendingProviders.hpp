#pragma once

#include <Base/Base_Export.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace orvek::internal {

//! What ModelData_PendingProviders does, whatever the class of the providers.
class ORVEK_CORE_EXPORT ModelData_ProviderQueue
{
public:
    bool IsEmpty() const { return !myHasProviders.load(std::memory_order_acquire); }

protected:
    void Push(std::shared_ptr<const void> provider);
    void Drain(const std::function<bool(const void*)>& feed);

private:
    std::vector<std::shared_ptr<const void>> myProviders;
    std::recursive_mutex myMutex;
    std::atomic<bool> myHasProviders = false;
    bool myIsFeeding = false;
};

//! The providers of a lazily filled object that have not fed it yet. The object calls Flush before it touches its
//! contents:
//!
//! \code
//! void ModelData_PropertyTableImpl::FlushProviders()
//! {
//!     providers.Flush([this](const Provider& provider) {
//!         auto table = ToHandle<ModelData_PropertyTable>();
//!         provider.Feed(table);
//!         return true;
//!     });
//! }
//! \endcode
//!
//! A provider is handed the object, so it has no need to own it, and must not: unfed, the two would never be released.
template <class Provider>
class ModelData_PendingProviders : public ModelData_ProviderQueue
{
public:
    //! A null provider is ignored.
    void Add(std::shared_ptr<Provider> provider) { Push(std::move(provider)); }

    //! Calls `bool feed(Provider&)` once for each provider, in the order added, and releases it, also when it throws.
    //! False means that the feed was cancelled: that provider and the later ones stay for the next Flush.
    //!
    //! Other threads that call Flush meanwhile wait until the object is complete. A call from within `feed`, on its
    //! thread, returns at once, so a provider may fill the object through its ordinary interface.
    template <class Feed>
    void Flush(const Feed& feed)
    {
        if (!IsEmpty())
            Drain([&](const void* provider) { return feed(*static_cast<Provider*>(const_cast<void*>(provider))); });
    }
};

} // namespace orvek::internal
