#pragma once

#include <Base/Base_Export.hpp>

#include <atomic>
#include <functional>
#include <memory>

namespace orvek {

//! How far a read or a write has come, and the way to stop it. Copies share one state.
//!
//!     reader.ProgressStatus().SetObserver([](double done) { std::cout << int(100 * done) << "%\n"; });
//!     reader.ProgressStatus().Cancel();   // from any thread, or from the observer
class ORVEK_CORE_EXPORT Base_ProgressStatus
{
public:
    //! Gets the finished fraction, from 0 to 1, about once per percent. It is called on whichever thread did the
    //! work, one call at a time, and must not throw.
    using Observer = std::function<void(double)>;

    Base_ProgressStatus();

    //! Set it before the work starts. Progress is only counted while there is an observer.
    void SetObserver(Observer observer);

    //! Stops the running operation and all later ones, until Resume.
    void Cancel();
    void Resume();
    bool WasCanceled() const;

    //! For the frame of an operation: the root scopes opened from now on fill this stretch of the whole.
    void BeginStage(double from, double to);

private:
    friend class Base_ProgressScope;
    struct State;

    //! The fraction of the whole that has been neither reported nor handed to a scope.
    using Budget = std::atomic<double>;

    Base_ProgressStatus(std::shared_ptr<State> state, std::shared_ptr<Budget> budget);
    bool IsObserved() const;
    void Advance(double fraction) const;

    std::shared_ptr<State> myState;
    std::shared_ptr<Budget> myBudget;
};

} // namespace orvek
