#pragma once

#include <ModelData/ModelData_Curve.hpp>
#include <ModelData/ModelData_Iterator.hpp>
#include <ModelData/ModelData_PolyLineSet.hpp>

#include <gp_Pnt2d.hxx>

namespace orvek {

class ModelData_PMIOutlineVisitor;

//! The lines of a drawn annotation, in millimetres: one of the classes below, which `As<T>()` or a visitor tell apart.
//! 3D outlines are given in the space of the product, 2D outlines in the plane of their graphical element.
//! An index out of range throws std::out_of_range.
class ORVEK_CORE_EXPORT ModelData_PMIOutline : public ModelData_BaseObject
{
public:
    //! Does nothing for a null outline.
    void Accept(ModelData_PMIOutlineVisitor& visitor) const;
};

//! Polylines in space.
class ORVEK_CORE_EXPORT ModelData_PMIPolyOutline : public ModelData_PMIOutline
{
public:
    ModelData_PMIPolyOutline() = default;
    explicit ModelData_PMIPolyOutline(const ModelData_PolyLineSet& lines) { SetLineSet(lines); }

    static constexpr int GetTypeId() { return 110; }

    const ModelData_PolyLineSet& LineSet() const;
    void SetLineSet(const ModelData_PolyLineSet& lines);
};

//! Polylines in a plane.
class ORVEK_CORE_EXPORT ModelData_PMIPoly2dOutline : public ModelData_PMIOutline
{
public:
    using PolyLine = std::vector<gp_Pnt2d>;

    static constexpr int GetTypeId() { return 111; }

    void Append(PolyLine polyLine);
    const std::vector<PolyLine>& PolyLines() const;
};

//! Exact curves in space.
class ORVEK_CORE_EXPORT ModelData_PMICurveOutline : public ModelData_PMIOutline
{
public:
    static constexpr int GetTypeId() { return 112; }

    void Append(const ModelData_Curve& curve);
    std::size_t NumberOfCurves() const;
    const ModelData_Curve& Curve(std::size_t index) const;
};

//! Exact curves in a plane.
class ORVEK_CORE_EXPORT ModelData_PMICurve2dOutline : public ModelData_PMIOutline
{
public:
    static constexpr int GetTypeId() { return 113; }

    void Append(const ModelData_Curve2d& curve);
    std::size_t NumberOfCurves() const;
    const ModelData_Curve2d& Curve(std::size_t index) const;
};

//! Several outlines as one. It must not come to contain itself.
class ORVEK_CORE_EXPORT ModelData_PMICompositeOutline : public ModelData_PMIOutline
{
public:
    static constexpr int GetTypeId() { return 114; }

    void Append(const ModelData_PMIOutline& outline);
    const std::vector<ModelData_PMIOutline>& Outlines() const;
};

//! Receives an outline through the overload for its class.
class ModelData_PMIOutlineVisitor
{
public:
    virtual ~ModelData_PMIOutlineVisitor() = default;

    virtual void operator()(const ModelData_PMICurve2dOutline& outline) = 0;
    virtual void operator()(const ModelData_PMICurveOutline& outline) = 0;
    virtual void operator()(const ModelData_PMIPoly2dOutline& outline) = 0;
    virtual void operator()(const ModelData_PMIPolyOutline& outline) = 0;

    //! Whether the parts of the outline are to be visited, in order. VisitLeave follows either way.
    virtual bool VisitEnter(const ModelData_PMICompositeOutline&) { return true; }
    virtual void VisitLeave(const ModelData_PMICompositeOutline&) {}
};

} // namespace orvek
