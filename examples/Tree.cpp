/*
 * Prints a model's structure as an indented outline by visiting its scene graph. PrintTree passes
 * a TreePrinter to the model, which calls back on entering and leaving assemblies and instances
 * and on reaching a part. Entering prints a line and deepens the indent; leaving undoes it.
 * Products already met are remembered, so a repeat is printed without its PMI or children.
 */
#include "Tree.hpp"

#include "PMIListing.hpp"

#include <ostream>
#include <unordered_set>

using namespace orvek;

namespace {

class TreePrinter : public ModelData_Model::ElementVisitor
{
public:
    explicit TreePrinter(std::ostream& out) : myOut(out) {}

    void operator()(const ModelData_Part& part) override { PrintProduct("part", part); }

    // The depth rises even when false is returned to skip a repeated assembly's children, so the
    // indent relies on VisitLeave being called in that case too.
    bool VisitEnter(const ModelData_Assembly& assembly) override
    {
        const bool isFirst = PrintProduct("assembly", assembly);
        ++myDepth;
        return isFirst;
    }

    bool VisitEnter(const ModelData_Instance& instance) override
    {
        BeginLine("instance", instance);
        if (const gp_XYZ& origin = instance.Transformation().TranslationPart(); instance.HasTransformation())
            myOut << " at " << origin.X() << ' ' << origin.Y() << ' ' << origin.Z();
        myOut << '\n';
        ++myDepth;
        return true;
    }

    void VisitLeave(const ModelData_Assembly&) override { --myDepth; }
    void VisitLeave(const ModelData_Instance&) override { --myDepth; }

private:
    std::string Indent() const { return std::string(2 * myDepth, ' '); }

    void BeginLine(const char* kind, const ModelData_SceneGraphElement& element)
    {
        myOut << Indent() << kind << " \"" << element.Name() << '"';
    }

    //! True at the product's first occurrence.
    bool PrintProduct(const char* kind, const ModelData_SceneGraphElement& product)
    {
        const bool isFirst = myPrinted.insert(product).second;
        BeginLine(kind, product);
        myOut << (isFirst ? "\n" : " (as above)\n");
        if (isFirst)
            PrintSemanticPMI(product.PMI());
        return isFirst;
    }

    void PrintSemanticPMI(const ModelData_PMITable& table)
    {
        for (const ModelData_PMIData& data : ModelData_PMITable::PMIDataIterator(table)) {
            if (data.SemanticElement().IsNull())
                continue;
            // myDepth is raised after the product's PMI is printed, so the two extra spaces line
            // PMI up with the product's children: at depth 1 both start after four spaces.
            myOut << Indent() << "  PMI";
            if (!data.Name().IsEmpty())
                myOut << " \"" << data.Name() << '"';
            myOut << ": " << Describe(data.SemanticElement()) << '\n';
        }
    }

    std::ostream& myOut;
    std::size_t myDepth = 0;
    std::unordered_set<ModelData_SceneGraphElement, Base_HandleHash> myPrinted;
};

} // namespace

void PrintTree(const ModelData_Model& model, std::ostream& out)
{
    TreePrinter printer(out);
    model.Accept(printer);
}
