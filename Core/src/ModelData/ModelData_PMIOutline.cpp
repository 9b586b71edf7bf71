/*
 * Stores the different forms of an annotation's lines and leads visitors through them. The forms
 * share a base handle, so an outline can be passed around without knowing which it is; Accept
 * sorts that out by type id. Composites hold base handles too, which makes an outline a tree that
 * Accept walks by calling itself.
 */
#include <ModelData/ModelData_PMIOutline.hpp>

#include <ModelData/ModelData_PMIImpl.hpp>

namespace orvek {
namespace {

using namespace internal;

struct PolyImpl : ModelData_PMIImpl<ModelData_PMIPolyOutline>
{
    ModelData_PolyLineSet lines;
};

struct Poly2dImpl : ModelData_PMIImpl<ModelData_PMIPoly2dOutline>
{
    std::vector<ModelData_PMIPoly2dOutline::PolyLine> polyLines;
};

struct CurveImpl : ModelData_PMIImpl<ModelData_PMICurveOutline>
{
    std::vector<ModelData_Curve> curves;
};

struct Curve2dImpl : ModelData_PMIImpl<ModelData_PMICurve2dOutline>
{
    std::vector<ModelData_Curve2d> curves;
};

struct CompositeImpl : ModelData_PMIImpl<ModelData_PMICompositeOutline>
{
    std::vector<ModelData_PMIOutline> outlines;
};

} // namespace

void ModelData_PMIOutline::Accept(ModelData_PMIOutlineVisitor& visitor) const
{
    const auto composite = As<ModelData_PMICompositeOutline>();
    // A composite has no visitor operator, only enter and leave, so it is dealt with apart. The
    // rest goes to VisitAs, which calls nothing when no id matches.
    if (composite.IsNull())
        return VisitAs<ModelData_PMIPolyOutline, ModelData_PMIPoly2dOutline, ModelData_PMICurveOutline,
                       ModelData_PMICurve2dOutline>(*this, visitor);

    // For a composite of a polyline and an inner composite of one curve outline, the calls are
    // enter, polyline, enter, curve, leave, leave. An outline inside itself would keep this
    // recursion going without end.
    if (visitor.VisitEnter(composite))
        for (const auto& outline : composite.Outlines())
            outline.Accept(visitor);
    visitor.VisitLeave(composite);
}

const ModelData_PolyLineSet& ModelData_PMIPolyOutline::LineSet() const
{
    return ReadImpl<PolyImpl>().lines;
}

void ModelData_PMIPolyOutline::SetLineSet(const ModelData_PolyLineSet& lines)
{
    EnsureImpl<PolyImpl>().lines = lines;
}

void ModelData_PMIPoly2dOutline::Append(PolyLine polyLine)
{
    // Unlike null curves and outlines, an empty polyline is kept.
    EnsureImpl<Poly2dImpl>().polyLines.push_back(std::move(polyLine));
}

const std::vector<ModelData_PMIPoly2dOutline::PolyLine>& ModelData_PMIPoly2dOutline::PolyLines() const
{
    return ReadImpl<Poly2dImpl>().polyLines;
}

void ModelData_PMICurveOutline::Append(const ModelData_Curve& curve)
{
    AppendUnlessNull(EnsureImpl<CurveImpl>().curves, curve);
}

std::size_t ModelData_PMICurveOutline::NumberOfCurves() const
{
    return ReadImpl<CurveImpl>().curves.size();
}

const ModelData_Curve& ModelData_PMICurveOutline::Curve(std::size_t index) const
{
    // Skipped nulls take no index: after a null and one curve are appended, index 0 is that curve.
    // A later Append can move the list and invalidate the returned reference.
    return ReadImpl<CurveImpl>().curves.at(index);
}

void ModelData_PMICurve2dOutline::Append(const ModelData_Curve2d& curve)
{
    AppendUnlessNull(EnsureImpl<Curve2dImpl>().curves, curve);
}

std::size_t ModelData_PMICurve2dOutline::NumberOfCurves() const
{
    return ReadImpl<Curve2dImpl>().curves.size();
}

const ModelData_Curve2d& ModelData_PMICurve2dOutline::Curve(std::size_t index) const
{
    return ReadImpl<Curve2dImpl>().curves.at(index);
}

void ModelData_PMICompositeOutline::Append(const ModelData_PMIOutline& outline)
{
    AppendUnlessNull(EnsureImpl<CompositeImpl>().outlines, outline);
}

const std::vector<ModelData_PMIOutline>& ModelData_PMICompositeOutline::Outlines() const
{
    return ReadImpl<CompositeImpl>().outlines;
}

} // namespace orvek
