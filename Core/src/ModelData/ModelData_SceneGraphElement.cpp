/*
 * Stores the appearance, layers, properties and PMI of a node of the product structure in its
 * implementation object. The first table added is shared as it is. A further one leads to a joint
 * table, whose providers copy the contents of each source when the joint table is first read.
 */
#include <ModelData/ModelData_SceneGraphElementImpl.hpp>

#include <ModelData/ModelData_PMITable.hpp>
#include <ModelData/ModelData_PropertyTable.hpp>

namespace orvek {

using internal::ModelData_SceneGraphElementImpl;

namespace {

void CopyContents(const ModelData_PropertyTable& from, ModelData_PropertyTable& to)
{
    // Reading the source feeds its own pending providers, so one copy may set off further feeds
    // down a chain of joined tables.
    for (const auto& entry : from.Entries())
        to.Add(entry.name, entry.value);
}

void CopyContents(const ModelData_PMITable& from, ModelData_PMITable& to)
{
    for (const auto& plane : ModelData_PMITable::PlaneIterator(from))
        to.AddPlane(plane);
    for (const auto& data : ModelData_PMITable::PMIDataIterator(from))
        to.Add(data);
    for (const auto& view : ModelData_PMITable::SavedViewIterator(from))
        to.AddView(view);
}

// Holds a handle to the source until the copy is made. The source is read at that moment, so
// entries it gains before then are copied and later ones are not.
template <class Table>
class CopyProvider : public Table::Provider
{
public:
    explicit CopyProvider(const Table& source) : mySource(source) {}

    void Feed(Table& table) const override { CopyContents(mySource, table); }

private:
    Table mySource;
};

//! Joining neither feeds the tables nor changes them: other elements may share them.
template <class Table>
void AddTable(ModelData_SceneGraphElementImpl::Table& own, const Table& added)
{
    // Joining a table with itself would double its entries and, if it is the joint one, give it a
    // provider that holds the very table it feeds.
    if (added.IsNull() || added.Impl() == own.impl)
        return;
    if (!own.impl) {
        // The table is taken over without being marked as joint: its other holders would see
        // anything added to it.
        own.impl = added.Impl();
        return;
    }

    const auto held = ModelData_BaseObject::FromImpl<Table>(own.impl);
    // Take tables A, B and C added in turn. A becomes the element's own, B brings a new joint
    // table with providers for A and B, and C only adds a third provider to that joint table.
    Table joint = own.isJoint ? held : Table();
    if (!own.isJoint)
        joint.AddProvider(std::make_shared<CopyProvider<Table>>(held));
    // Providers are fed in the order added, so the earlier contents come first, and Find on joined
    // properties prefers the earlier table's value for a repeated name.
    joint.AddProvider(std::make_shared<CopyProvider<Table>>(added));
    own = {joint.Impl(), true};
}

} // namespace

ModelData_SceneGraphElement::LayerIterator::LayerIterator(const ModelData_SceneGraphElement& element)
    : ModelData_Iterator(element.ReadImpl<ModelData_SceneGraphElementImpl>().layers)
{
}

ModelData_Appearance ModelData_SceneGraphElement::Appearance() const
{
    return ReadImpl<ModelData_SceneGraphElementImpl>().appearance;
}

void ModelData_SceneGraphElement::SetAppearance(const ModelData_Appearance& appearance)
{
    WriteImpl<ModelData_SceneGraphElementImpl>().appearance = appearance;
}

void ModelData_SceneGraphElement::AddToLayer(const ModelData_Layer& layer)
{
    internal::ModelData_AppendOnce(WriteImpl<ModelData_SceneGraphElementImpl>().layers, layer);
}

ModelData_PropertyTable ModelData_SceneGraphElement::Properties() const
{
    // Only wraps the stored table in a handle; a joint table is not fed until its entries are
    // read.
    return FromImpl<ModelData_PropertyTable>(ReadImpl<ModelData_SceneGraphElementImpl>().properties.impl);
}

void ModelData_SceneGraphElement::AddProperties(const ModelData_PropertyTable& table)
{
    AddTable(WriteImpl<ModelData_SceneGraphElementImpl>().properties, table);
}

ModelData_PMITable ModelData_SceneGraphElement::PMI() const
{
    return FromImpl<ModelData_PMITable>(ReadImpl<ModelData_SceneGraphElementImpl>().pmi.impl);
}

void ModelData_SceneGraphElement::AddPMI(const ModelData_PMITable& table)
{
    // Follows the same joining rules as the properties, but its copy takes planes, data and saved
    // views in turn.
    AddTable(WriteImpl<ModelData_SceneGraphElementImpl>().pmi, table);
}

} // namespace orvek
