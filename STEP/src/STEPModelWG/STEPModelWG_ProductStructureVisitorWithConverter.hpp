#pragma once

#include <ModelData/ModelData_Model.hpp>
#include <STEPModelWG/STEPModelWG_FileTree.hpp>
#include <STEPModelWG/STEPModelWG_ProductStructureConverter.hpp>

#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace orvek::internal {

//! Walks a model whose parts have been converted: has the assemblies and instances converted, joins the results and
//! puts each into its file. Every product is converted and descended into once, however often it is used.
class STEPModelWG_ProductStructureVisitorWithConverter : private ModelData_Model::ElementVisitor
{
public:
    STEPModelWG_ProductStructureVisitorWithConverter(STEPModelWG_ProductStructureConverter& converter,
                                                     STEPModelWG_FileTree& files)
        : myConverter(converter), myFiles(files)
    {
    }

    //! False when the transfer was cancelled.
    bool Visit(const ModelData_Model& model, const ModelData_SceneGraphElementFilter& filter);

private:
    struct Product
    {
        std::shared_ptr<STEPModelWG_ProductConversionResult> result;
        STEPWG_ModelBuilder* file = nullptr;
        //! The files that hold the stub already.
        std::unordered_set<const STEPWG_ModelBuilder*> referencingFiles;
    };

    void operator()(const ModelData_Part& part) override;
    bool VisitEnter(const ModelData_Instance& instance) override;
    bool VisitEnter(const ModelData_Assembly& assembly) override;
    void VisitLeave(const ModelData_Instance& instance) override;
    void VisitLeave(const ModelData_Assembly& assembly) override;

    STEPWG_ModelBuilder& CurrentFile() const;
    void EnterProduct(Product& product);
    void PlaceInCurrentInstance(Product& product);

    STEPModelWG_ProductStructureConverter& myConverter;
    STEPModelWG_FileTree& myFiles;
    std::unordered_map<ModelData_SceneGraphElement, Product, Base_HandleHash> myProducts;
    //! The assemblies that have been entered and not yet left.
    std::vector<const Product*> myAssemblyStack;
    //! The instance whose product is met next; unset at a root.
    std::optional<STEPModelWG_InstanceConversionResult> myCurrentInstance;
};

} // namespace orvek::internal
