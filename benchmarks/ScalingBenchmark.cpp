// Reads and writes generated models at three sizes. The time per item should hardly depend on the size.

#include <ModelData/ModelData_Model.hpp>
#include <ModelData/ModelData_PMITable.hpp>
#include <STEP/STEP_Reader.hpp>
#include <STEP/STEP_Writer.hpp>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <TopExp_Explorer.hxx>
#include <gp_Pln.hxx>

#include <benchmark/benchmark.h>

#include <numbers>
#include <sstream>

using namespace orvek;

namespace {

using Generator = ModelData_SceneGraphElement (*)(int items);

ModelData_Part Box(double length, const Base_UTF16String& name)
{
    return ModelData_Part(ModelData_BRepRepresentation(BRepPrimAPI_MakeBox(length, 2, 3).Shape()), name);
}

// Boxes are 2 deep in Y, so steps of 5 keep neighbours apart.
gp_Trsf Shift(int index)
{
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(0, 5.0 * index, 0));
    return shift;
}

//! A regular prism with that many sides.
TopoDS_Shape Prism(int sides)
{
    BRepBuilderAPI_MakePolygon outline;
    for (int i = 0; i < sides; ++i) {
        const double angle = 2 * std::numbers::pi * i / sides;
        // The radius grows with the number of sides, so the sides stay about 6.28 long: for 100
        // sides, 2 * 100 * sin(pi / 100) is 6.282. With a fixed radius, they would shrink as the
        // model grows.
        outline.Add(gp_Pnt(sides * std::cos(angle), sides * std::sin(angle), 0));
    }
    // Adds the side from the last point back to the first, which the loop doesn't repeat.
    outline.Close();
    return BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(gp_Pln(), outline.Wire()), gp_Vec(0, 0, 10), true);
}

ModelData_PMIData Dimension(int index, const ModelData_PMIPlane& plane)
{
    ModelData_PMIDimensionComponent dimension(ModelData_PMIDimensionComponent::DimensionType::Thickness);
    dimension.SetNominalValue(1.0 + index);
    ModelData_PMISemanticElement meaning;
    meaning.AddComponent(dimension);

    // The second point keeps Y at 1, so the line has a length even for index 0.
    const ModelData_Point leader[] = {{0.0, 0.0, 0.0}, {1.0 * index, 1.0, 0.0}};
    ModelData_PolyLineSet lines;
    lines.AddPolyLine(leader, std::size(leader));
    ModelData_PMIGraphicalElement drawing;
    drawing.AddComponent(ModelData_PMIOutlinedComponent(ModelData_PMIPolyOutline(lines)));
    drawing.SetPlane(plane);

    ModelData_PMIData data(ModelData_PMIType::Dimension, "dimension " + std::to_string(index));
    data.SetSemanticElement(meaning);
    data.SetGraphicalElement(drawing);
    return data;
}

// All instances share one part, so a larger count adds placements but no geometry.
ModelData_SceneGraphElement Instances(int count)
{
    const ModelData_Part box = Box(1, "box");
    ModelData_Assembly assembly("instances");
    for (int i = 0; i < count; ++i)
        assembly.AddInstance(box, Shift(i));
    return assembly;
}

// Every instance gets a part of its own with a different length and name, so here the geometry
// grows with the count as well.
ModelData_SceneGraphElement Parts(int count)
{
    ModelData_Assembly assembly("parts");
    for (int i = 0; i < count; ++i)
        assembly.AddInstance(Box(1 + i, "box " + std::to_string(i)), Shift(i));
    return assembly;
}

ModelData_SceneGraphElement ColouredFaces(int count)
{
    // The two end faces make up the rest: a count of 100 gives 98 sides and 100 faces in all.
    const TopoDS_Shape prism = Prism(count - 2);
    ModelData_BRepRepresentation brep(prism);
    float index = 0;
    // The increment comes before the division, so red runs from 1 / count up to 1 and every face
    // has its own colour.
    for (TopExp_Explorer face(prism, TopAbs_FACE); face.More(); face.Next())
        brep.SetAppearance(face.Current(), ModelData_Appearance(ModelData_Color(++index / count, 0.5f, 0.5f)));
    return ModelData_Part(brep, "faces");
}

//! Drawn dimensions, each on a face of its own and all in one saved view.
ModelData_SceneGraphElement PMI(int count)
{
    const TopoDS_Shape prism = Prism(count);
    ModelData_BRepRepresentation brep(prism);
    const ModelData_PMIPlane plane(ModelData_Plane(), "front");
    ModelData_PMISavedView view(ModelData_PMICamera({0.0, 0.0, 100.0}, {0.0, 0.0, 0.0}, {0.0, 1.0, 0.0}), "top");
    ModelData_PMITable table;
    TopExp_Explorer face(prism, TopAbs_FACE);
    // The prism has count + 2 faces, so the explorer can't run out before the loop ends.
    for (int i = 0; i < count; ++i, face.Next()) {
        // The same data goes into the table and onto the face, and its drawing into the view, so
        // the three refer to one dimension.
        const ModelData_PMIData data = Dimension(i, plane);
        table.Add(data);
        view.AddGraphicalElement(data.GraphicalElement());
        brep.AddPMIData(face.Current(), data);
    }
    table.AddPlane(plane);
    table.AddView(view);

    ModelData_Part part(brep, "pmi");
    part.AddPMI(table);
    return part;
}

ModelData_Model Generate(Generator generator, const benchmark::State& state)
{
    ModelData_Model model;
    model.AddRoot(generator(static_cast<int>(state.range())));
    return model;
}

std::string ToText(const ModelData_Model& model, benchmark::State& state)
{
    STEP_Writer writer;
    std::ostringstream text;
    // A failure marks the benchmark as skipped, but the text so far is still returned. Callers
    // needn't check it.
    if (!writer.Transfer(model) || !writer.WriteFile(text))
        state.SkipWithError(writer.Info().FailureReason().ToUTF8().Data());
    // Calling str() on an rvalue lets the stream hand over its buffer, which saves a copy of the
    // whole text inside the timed loop of Write.
    return std::move(text).str();
}

void CountItems(benchmark::State& state)
{
    using benchmark::Counter;
    // The rate is items times iterations divided by time, and kInvert turns it into seconds per
    // item. With 1,000 items and 10 iterations in 2 s, that is 5,000 items per second, shown as
    // 0.0002 s.
    state.counters["per item"] =
        Counter(static_cast<double>(state.range()), Counter::kIsIterationInvariantRate | Counter::kInvert);
}

template <Generator generator>
void Write(benchmark::State& state)
{
    // Generated outside the loop, so that only the transfer and the writing are timed.
    const ModelData_Model model = Generate(generator, state);
    for (auto _ : state)
        benchmark::DoNotOptimize(ToText(model, state));
    CountItems(state);
}

template <Generator generator>
void Read(benchmark::State& state)
{
    // An error while preparing the text is reported before the loop, which then doesn't run.
    const std::string text = ToText(Generate(generator, state), state);
    for (auto _ : state) {
        // Stream, reader and model are new in each iteration, because a stream that was read to
        // its end can't be read again and the model should start empty.
        std::istringstream file(text);
        STEP_Reader reader;
        ModelData_Model model;
        if (!reader.ReadFile(file) || !reader.Transfer(model))
            state.SkipWithError(reader.Info().FailureReason().ToUTF8().Data());
    }
    CountItems(state);
}

template <int largest>
void UpTo(benchmark::internal::Benchmark* benchmark)
{
    // For 100'000 the sizes are 1,000, 10,000 and 100,000. Real time is measured because the main
    // thread's CPU time would leave out work done on other threads.
    benchmark->Arg(largest / 100)->Arg(largest / 10)->Arg(largest)->UseRealTime()->Unit(benchmark::kMillisecond);
}

} // namespace

// Instances go up to ten times as many items as the other models, as each adds only a placement.
BENCHMARK(Read<Instances>)->Apply(UpTo<100'000>);
BENCHMARK(Write<Instances>)->Apply(UpTo<100'000>);
BENCHMARK(Read<Parts>)->Apply(UpTo<10'000>);
BENCHMARK(Write<Parts>)->Apply(UpTo<10'000>);
BENCHMARK(Read<ColouredFaces>)->Apply(UpTo<10'000>);
BENCHMARK(Write<ColouredFaces>)->Apply(UpTo<10'000>);
BENCHMARK(Read<PMI>)->Apply(UpTo<10'000>);
BENCHMARK(Write<PMI>)->Apply(UpTo<10'000>);
