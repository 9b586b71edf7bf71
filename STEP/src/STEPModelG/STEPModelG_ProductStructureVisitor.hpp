#pragma once

#include <Base/Base_ProgressStatus.hpp>
#include <ModelG/ModelG_ModelBuilder.hpp>
#include <STEPModelG/STEPBase_ExternalReferencesRepository.hpp>
#include <STEPModelG/STEPModelG_StructuredModel.hpp>

namespace orvek::internal {

//! Walks the product structure of a read file and builds a scene graph of the same form; a subclass makes the elements.
//!
//! Each product, usage occurrence and mapped item is mapped and descended once, so that a product used in several
//! places becomes one element with several instances. A product definition that stands for a loaded file gets no
//! element: the roots of that file take its place. The result has no cycles, and the walk takes any depth.
class STEPModelG_ProductStructureVisitor
{
public:
    virtual ~STEPModelG_ProductStructureVisitor() = default;

    //! Walks from the roots of the main file. When cancelled, it leaves out the components that it has not come to.
    void AcceptRoots(const Base_ProgressStatus& status);

protected:
    using Element = ModelData_SceneGraphElement;
    using File = STEPBase_ExternalReferencesRepository::File;

    //! The repository must outlive the visitor.
    STEPModelG_ProductStructureVisitor(const ModelData_Model& target,
                                       const STEPBase_ExternalReferencesRepository& repository)
        : myBuilder(target), myRepository(repository)
    {
    }

    //! The part or assembly of a product: a product definition, or a mapped representation that has none.
    virtual Element MapProduct(const STEPSchema_BaseEntity& product, const Base_UTF16String& name) = 0;
    virtual Element Map(const STEPSchema_NextAssemblyUsageOccurrence& occurrence) = 0;
    virtual Element Map(const STEPSchema_MappedItem& item) = 0;

    //! Something is wrong with an entity. The walk calls this for what it leaves out of the scene graph.
    virtual void ReportError(const STEPSchema_BaseEntity&, const Base_UTF16String& /*name*/, const char* /*text*/) {}

    //! A product stands for a file that could not be loaded, and is walked like any other. `user` is the instance of
    //! its occurrence, or the product that maps it, or null for a root.
    virtual void ReportMissingFile(const Element& /*user*/, const Base_UTF16String& /*path*/) {}

    //! The file of the entity that is being mapped.
    const File& CurrentFile() const { return *myCurrentFile; }
    const STEPModelG_StructuredModel& CurrentModel() const { return *myCurrentFile->model; }

    ModelG_ModelBuilder myBuilder;

private:
    enum class Action
    {
        EnterProduct,
        LeaveProduct,
        EnterUsage,
        LeaveUsage,
        LeaveFile
    };

    struct Step
    {
        Action action;
        const STEPSchema_BaseEntity* entity;
        const File* file;
        //! The usage above a product, or the product above a usage. Null at the top.
        const STEPSchema_BaseEntity* parent = nullptr;
        //! What needs a product, should its file be missing.
        const STEPSchema_BaseEntity* user = nullptr;
    };

    void Run(const Step& step);
    void EnterFile(const File& file, const Step& link);
    bool VisitExternalReference(const Step& step);
    void EnterProduct(const Step& step);
    void EnterUsage(const Step& step);
    const char* ReasonToRefuse(const STEPSchema_BaseEntity* component) const;
    const File* LinkedFile(const STEPSchema_BaseEntity& product) const;

    const STEPBase_ExternalReferencesRepository& myRepository;
    const File* myCurrentFile = nullptr;
    //! What is left to do, the next step last.
    Base_Vector<Step> mySteps;
    STEPModelG_EntityMap<Element> myElements;
    //! The products and files between the root and the current step.
    STEPModelG_EntitySet myOpenProducts;
    std::unordered_set<const File*> myOpenFiles;
    //! File -> the usage below which its roots were put last.
    std::unordered_map<const File*, const STEPSchema_BaseEntity*> myFileUsages;
};

} // namespace orvek::internal
