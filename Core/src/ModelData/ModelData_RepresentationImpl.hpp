#pragma once

#include <Base/Base_ProgressStatus.hpp>
#include <ModelData/ModelData_BaseObjectImpl.hpp>
#include <ModelData/ModelData_PendingProviders.hpp>

namespace orvek::internal {

//! What the objects behind both kinds of representation share: contents that providers feed, under a progress status.
template <class Representation, class Contents>
class ModelData_RepresentationImpl : public ModelData_BaseObjectImpl
{
public:
    //! A provider that reports its progress and can be cancelled.
    class Provider : public Representation::Provider
    {
    public:
        void Feed(Representation& representation) const final
        {
            Base_ProgressStatus status;
            Feed(representation, status);
        }

        virtual void Feed(Representation& representation, Base_ProgressStatus& status) const = 0;
    };

    ModelData_RepresentationImpl() : ModelData_BaseObjectImpl(Representation::GetTypeId()) {}

    void AddProvider(std::shared_ptr<typename Representation::Provider> provider)
    {
        myProviders.Add(std::move(provider));
    }

    //! The complete contents; to a provider that is being fed, what there is so far.
    Contents& Get()
    {
        myProviders.Flush([this](const typename Representation::Provider& provider) {
            auto representation = ToHandle<Representation>();
            provider.Feed(representation);
            return true;
        });
        return myContents;
    }

    //! Feeds the providers now. What a cancelled one has added is taken back and the provider is kept, so that whoever
    //! asks later gets the whole geometry rather than a fragment that passes for it.
    void FlushProviders(Base_ProgressStatus& status)
    {
        myProviders.Flush([&](const typename Representation::Provider& provider) {
            if (status.WasCanceled())
                return false;

            auto representation = ToHandle<Representation>();
            const auto* cancellable = dynamic_cast<const Provider*>(&provider);
            if (!cancellable) {
                provider.Feed(representation);
                return true;
            }

            Contents before = myContents;
            cancellable->Feed(representation, status);
            if (!status.WasCanceled())
                return true;
            myContents = std::move(before);
            return false;
        });
    }

private:
    Contents myContents;
    ModelData_PendingProviders<typename Representation::Provider> myProviders;
};

} // namespace orvek::internal
