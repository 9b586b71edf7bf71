/*
 * Keeps named values in a list that providers fill on demand. Reading and adding both pass through
 * the implementation's Entries(), which first feeds the providers that are pending, while
 * registering a provider feeds nothing. Lookup and visiting are built on the same access, so they
 * too see the complete list.
 */
#include <ModelData/ModelData_PropertyTable.hpp>

#include <ModelData/ModelData_BaseObjectImpl.hpp>
#include <ModelData/ModelData_PendingProviders.hpp>

namespace orvek {

namespace {

class PropertyTableImpl : public internal::ModelData_BaseObjectImpl
{
public:
    PropertyTableImpl() : ModelData_BaseObjectImpl(ModelData_PropertyTable::GetTypeId()) {}

    // A provider fills the table through Add, which leads back here. The nested Flush returns at
    // once on that thread, so the entry goes straight into the list.
    std::vector<ModelData_PropertyTable::Entry>& Entries()
    {
        providers.Flush([this](const ModelData_PropertyTable::Provider& provider) {
            auto table = ToHandle<ModelData_PropertyTable>();
            provider.Feed(table);
            // Reports the provider as done, so that it is released; a property feed has no way to
            // be cancelled.
            return true;
        });
        return myEntries;
    }

    internal::ModelData_PendingProviders<ModelData_PropertyTable::Provider> providers;

private:
    std::vector<ModelData_PropertyTable::Entry> myEntries;
};

} // namespace

const Base_UTF16String& ModelData_PropertyTable::VolumePropertyName()
{
    // Built on the first call and kept from then on, so the returned reference stays valid. The
    // other names below are kept in the same way.
    static const Base_UTF16String name = "Validation.Volume";
    return name;
}

const Base_UTF16String& ModelData_PropertyTable::SurfaceAreaPropertyName()
{
    static const Base_UTF16String name = "Validation.SurfaceArea";
    return name;
}

const Base_UTF16String& ModelData_PropertyTable::CentroidPropertyName()
{
    static const Base_UTF16String name = "Validation.Centroid";
    return name;
}

const Base_UTF16String& ModelData_PropertyTable::BoundingBoxPropertyName()
{
    static const Base_UTF16String name = "Validation.BoundingBox";
    return name;
}

const Base_UTF16String& ModelData_PropertyTable::ExternalFilenamePropertyName()
{
    static const Base_UTF16String name = "Source.FileName";
    return name;
}

void ModelData_PropertyTable::Add(const Base_UTF16String& name, ValueType value)
{
    // Providers added earlier are fed before the new entry is appended, which keeps the entries in
    // the order of addition.
    EnsureImpl<PropertyTableImpl>().Entries().push_back({name, std::move(value)});
}

void ModelData_PropertyTable::AddProvider(std::shared_ptr<Provider> provider)
{
    // Goes to the queue directly, not through Entries(), which would feed the providers already
    // waiting.
    EnsureImpl<PropertyTableImpl>().providers.Add(std::move(provider));
}

const std::vector<ModelData_PropertyTable::Entry>& ModelData_PropertyTable::Entries() const
{
    static const std::vector<Entry> none;
    return IsNull() ? none : ImplAs<PropertyTableImpl>()->Entries();
}

const ModelData_PropertyTable::ValueType* ModelData_PropertyTable::Find(const Base_UTF16String& name) const
{
    // A linear search, which feeds pending providers first. The result points into the list, so a
    // later Add may invalidate it.
    for (const Entry& entry : Entries())
        if (entry.name == name)
            return &entry.value;
    return nullptr;
}

void ModelData_PropertyTable::Accept(Visitor& visitor) const
{
    // The stored alternative picks the overload: an int entry reaches the int one and a double
    // entry the double one, without conversion.
    for (const Entry& entry : Entries())
        std::visit([&](const auto& value) { visitor(entry.name, value); }, entry.value);
}

} // namespace orvek
