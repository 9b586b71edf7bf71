#pragma once

#include <Base/Base_ProgressStatus.hpp>

#include <optional>

namespace orvek {

//! A piece of work, reported as done when the scope ends. Children may be opened from many threads at once; without an
//! observer a child costs a few plain stores.
//!
//!     Base_ProgressScope all(status);
//!     all.SetRange(0, items.size());
//!     for (const auto& item : items) {
//!         Base_ProgressScope one(all, 1);
//!         ...
//!     }
class ORVEK_CORE_EXPORT Base_ProgressScope
{
public:
    //! The weight of a scope that takes all that its parent has left.
    static constexpr double kRest = -1.0;

    //! A root scope. A weight other than kRest is a percentage of what the status has left.
    explicit Base_ProgressScope(const Base_ProgressStatus& status, double weight = kRest);

    //! A child, weighed in the units of the parent's range.
    Base_ProgressScope(const Base_ProgressScope& parent, double weight) : myStatus(parent.myStatus)
    {
        if (parent.myOwn)
            Open(*parent.myOwn, weight * parent.myUnit);
    }

    Base_ProgressScope(const Base_ProgressScope&) = delete;
    Base_ProgressScope& operator=(const Base_ProgressScope&) = delete;

    ~Base_ProgressScope()
    {
        if (myOwn)
            Close();
    }

    //! The sum of the children's weights is max - min; 100 until this is called.
    void SetRange(double min, double max);

    bool WasCanceled() const { return myStatus->WasCanceled(); }

    //! For a callee that opens root scopes of its own: they count within this scope.
    Base_ProgressStatus Status() const { return myOwn ? *myOwn : *myStatus; }

private:
    void Open(const Base_ProgressStatus& source, double wanted);
    void Close();

    std::optional<Base_ProgressStatus> myRootStatus;
    const Base_ProgressStatus* myStatus;      //!< the root's
    std::optional<Base_ProgressStatus> myOwn; //!< holds this scope's budget; unset when nobody observes
    double myUnit = 0.0;
};

} // namespace orvek
