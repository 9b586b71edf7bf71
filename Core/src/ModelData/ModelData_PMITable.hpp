#pragma once

#include <ModelData/ModelData_PMIData.hpp>
#include <ModelData/ModelData_PMISavedView.hpp>

namespace orvek {

//! The product manufacturing information of a part or an assembly: its dimensions, tolerances, datums and notes, the
//! planes they are drawn in, and the views that show them. This header brings in the whole PMI model.
//!
//! \code
//! const ModelData_PMITable table = part.PMI();
//! for (const ModelData_PMIData& data : ModelData_PMITable::PMIDataIterator(table))
//!     std::cout << data.Name() << '\n';
//! \endcode
//!
//! Like every object of the PMI model, a default-constructed table is null, reads as an empty one, and comes into being
//! with its first change. Lists keep the order in which they were filled, and null handles are never added to them.
//! The faces and edges that PMI refers to are known to the ModelData_BRepRepresentation that holds them.
class ORVEK_CORE_EXPORT ModelData_PMITable : public ModelData_BaseObject
{
public:
    //! Adds contents when the table is first read. It is fed once, on the reading thread, and then released.
    class Provider
    {
    public:
        virtual ~Provider() = default;
        virtual void Feed(ModelData_PMITable& table) const = 0;
    };

    struct ORVEK_CORE_EXPORT PMIDataIterator : ModelData_Iterator<ModelData_PMIData>
    {
        explicit PMIDataIterator(const ModelData_PMITable& table);
    };

    struct ORVEK_CORE_EXPORT SavedViewIterator : ModelData_Iterator<ModelData_PMISavedView>
    {
        explicit SavedViewIterator(const ModelData_PMITable& table);
    };

    struct ORVEK_CORE_EXPORT PlaneIterator : ModelData_Iterator<ModelData_PMIPlane>
    {
        explicit PlaneIterator(const ModelData_PMITable& table);
    };

    static constexpr int GetTypeId() { return 100; }

    void Add(const ModelData_PMIData& data);
    void AddView(const ModelData_PMISavedView& view);
    void AddPlane(const ModelData_PMIPlane& plane);
    void AddProvider(std::shared_ptr<Provider> provider);

    //! Feeds the table now. Reading or adding contents does so by itself.
    void FlushProviders() const;

    std::size_t NumberOfPMIData() const;
    std::size_t NumberOfSavedViews() const;
};

} // namespace orvek
